#pragma once
// Reading one cell of a design table by column name. The tables ship with the game, so a row
// without a column the records need is broken data and raises, naming the column.
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/tables/JsonLiteDB.h"

namespace Game {

using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;
using KPlugin::Data::JsonLiteDB::JsonLiteDB;

class MissingColumnError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cell of the reader's current row; a missing column or a short row raises MissingColumnError.
JRef<JToken> TableCell(const JsonLiteDB::TableReader& row, std::string_view column);

}  // namespace Game
