/*
 * Looks enemy types up by comparing numbers along the constexpr table, with a default row as
 * fallback.
 */
#include "world/TypeEnnemi.h"

#include "world/TypesEnnemis.h"

const TypeEnnemi& typeEnnemi(int numero) {
  // Static, so the returned reference outlives the call.
  static const TypeEnnemi horsTable{};
  for (const TypeEnnemi& t : TABLE_TYPES_ENNEMIS)
    if (t.numero == numero)
      return t;
  return horsTable;
}

std::span<const TypeEnnemi> typesEnnemis() { return TABLE_TYPES_ENNEMIS; }
