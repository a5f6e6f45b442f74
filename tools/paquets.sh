# Installs the Debian packages the game needs when any is missing.
# Sourced by ./play and ./test; takes the package names as arguments.
installer_paquets() {
  local manquants=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      manquants+=("$p")
    fi
  done
  if [ ${#manquants[@]} -eq 0 ]; then
    return 0
  fi
  echo "Paquets manquants : ${manquants[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${manquants[@]}"
}

PAQUETS_JEU=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsdl2-mixer-dev libenet-dev fonts-dejavu-core libegl-mesa0 libgl1-mesa-dri)
# The Debian package: dpkg-dev and file for its library dependencies, the
# validators of its desktop and AppStream entries; Tiled opens the world map;
# oggenc and oggdec check that the generator makes the committed sounds.
PAQUETS_TESTS=(libgtest-dev googletest python3 clang libclang-rt-14-dev dpkg-dev file
  desktop-file-utils appstream tiled vorbis-tools)

coeurs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
