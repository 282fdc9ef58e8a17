// SqlRow: the lookup error for a column the row does not hold.
#include "engine/sql/SqlRow.hpp"

#include <sqlite3.h>

#include "engine/sql/SqlError.hpp"

namespace engine {

const SqlValue& SqlRow::operator[](const std::string& column) const {
    if (const SqlValue* value = find(column)) return *value;
    std::string known;
    for (const auto& [name, value] : columns_) known += (known.empty() ? "" : ", ") + name;
    throw SqlError("read column \"" + column + "\"", "the row has no such column (it has: " + known + ")",
                   SQLITE_RANGE);
}

}  // namespace engine
