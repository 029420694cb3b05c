// The catalogue: one row in content/items/ gives an item its table rows, its icon, its model and its texture.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// The <Item> rows of all files, with their defaults. Ids are well-formed and unique.
std::vector<Element> ReadItems(const Plan& plan);

/// xml/cfg_item, xml/cfg_shop and cfg_item_des.
void PlanItemTables(Plan& plan);

/// icon/<id>, and what lies under ItemRes/.
void PlanItemArt(Plan& plan);

}  // namespace bake
