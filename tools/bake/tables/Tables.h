// Tables and texts: written once with both wordings side by side, baked into one file for each edition.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// content/tables/<resource path>.xml. Files named <resource path>.<topic>.xml add their rows to the same table.
void PlanTables(Plan& plan);

/// content/texts/*.xml, merged into the language file.
void PlanTexts(Plan& plan);

/// Replaces each <Defaults> below `parent` by the rows inside it, which get the attributes that they lack from it.
void ApplyDefaults(Element& parent);

/// The merged tables of content/tables/, by resource path without extension.
std::map<std::string, Element> ReadTables(const Plan& plan);

/// Writes `path`.xml. A table with attributes such as name.en and name.zh is written for each edition, and in English
/// at the plain path too, for readers that mount no edition.
void WriteTable(Output& out, const std::string& path, const Element& table);

}  // namespace bake
