#include <cstdio>

int main(int, char**) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return 0;
}
