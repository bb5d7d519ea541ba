#pragma once

// Demands that the rules of many tables make.

#include "packer/checks/ContentCheck.h"

// Columns and the texts that they hold.
using Cells = std::vector<std::pair<std::string, std::string>>;

// A row that sets `flag` must fill `column`.
void RequireWith(ContentCheck& content, const char* table, const char* flag, const char* column);
// Some row of `table` must hold all of `cells`. Its lack is blamed on the column of the row that needs it, if any.
void RequireRow(ContentCheck& content, const char* table, const Cells& cells, const SourceRow* neededBy = nullptr,
                const char* neededByColumn = nullptr);
// The numbers in `column` run from `first` without gaps; with `groupColumn`, within each group.
void RequireNoGaps(ContentCheck& content, const char* table, const char* column, int first,
                   const char* groupColumn = nullptr);
