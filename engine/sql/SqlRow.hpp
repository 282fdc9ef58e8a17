// One result row: its columns in statement order, read by column name.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/sql/SqlValue.hpp"

namespace engine {

class SqlRow {
public:
    void add(std::string column, SqlValue value) { columns_.emplace_back(std::move(column), std::move(value)); }

    bool has(const std::string& column) const { return find(column) != nullptr; }
    std::size_t size() const { return columns_.size(); }
    const std::vector<std::pair<std::string, SqlValue>>& columns() const { return columns_; }

    // The value of a column; throws SqlError naming the column when the row has no such column.
    const SqlValue& operator[](const std::string& column) const;
    bool isNull(const std::string& column) const { return (*this)[column].isNull(); }

    // Typed reads: a NULL gives the default. An unknown column name throws SqlError.
    std::int64_t getInt(const std::string& column, std::int64_t fallback = 0) const {
        return (*this)[column].toInt(fallback);
    }
    double getReal(const std::string& column, double fallback = 0.0) const { return (*this)[column].toReal(fallback); }
    std::string getText(const std::string& column, const std::string& fallback = "") const {
        return (*this)[column].toText(fallback);
    }
    bool getBool(const std::string& column, bool fallback = false) const { return (*this)[column].toBool(fallback); }

private:
    const SqlValue* find(const std::string& column) const {
        for (const auto& [name, value] : columns_) {
            if (name == column) return &value;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, SqlValue>> columns_;
};

}  // namespace engine
