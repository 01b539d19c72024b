#include "foundation/tables/JsonLiteDB.h"

#include <stdexcept>

#include "foundation/json/JsonException.h"

namespace KPlugin::Data::JsonLiteDB {

using Json::JArray;
using Json::JObject;
using Json::JRef;
using Json::JToken;

JsonLiteDB::Table::Table(const JObject& source) {
    const JRef<JArray> names = source["Columes"]->AsArray();
    for (int i = 0; i < names->Count(); ++i) {
        if (!columes_.emplace((*names)[i]->AsString(), i).second) {
            throw std::invalid_argument("Repeated column \"" + (*names)[i]->AsString() + "\"");
        }
    }
    for (const JRef<JToken>& row : *source["Values"]->AsArray()) {
        values_.push_back(row->AsArray());
    }
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const {
    return TableReader(shared_from_this());
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
    const auto column = columes_.find(std::string(name));
    return column == columes_.end() ? -1 : column->second;
}

JRef<JToken> JsonLiteDB::Table::GetValue(int row, int column) const {
    const JRef<JArray> cells = GetRow(row);
    if (!cells || column < 0 || column >= cells->Count()) {
        return nullptr;
    }
    return (*cells)[column];
}

JRef<JArray> JsonLiteDB::Table::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) {
        return nullptr;
    }
    return values_[row];
}

JsonLiteDB::TableReader::TableReader(std::shared_ptr<const Table> table)
    : table_(std::move(table)) {}

bool JsonLiteDB::TableReader::Read() {
    if (index_ < table_->RowsCount()) {
        ++index_;
    }
    return index_ < table_->RowsCount();
}

JRef<JToken> JsonLiteDB::TableReader::operator[](std::string_view column) const {
    return table_->GetValue(index_, table_->GetColumeOrdinal(column));
}

std::string JsonLiteDB::TableReader::ToString() const {
    const JRef<JArray> row = table_->GetRow(index_);
    return row ? row->ToString() : std::string();
}

void JsonLiteDB::Load(std::string_view text) {
    const JRef<JObject> document = JObject::Parse(text);
    if (!document) {
        Reset();
        throw Json::JsonException("The table database is not a JSON object");
    }
    Load(*document);
}

void JsonLiteDB::Load(const JObject& document) {
    Reset();
    auto member = document.begin();
    for (const std::string& name : document.Keys()) {
        tables_[name] = std::make_shared<const Table>(*(*member++)->AsObject());
    }
    inited_ = true;
}

void JsonLiteDB::Reset() {
    tables_.clear();
    inited_ = false;
}

std::shared_ptr<const JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view name) const {
    if (!inited_) {
        return nullptr;
    }
    const auto table = tables_.find(std::string(name));
    return table == tables_.end() ? nullptr : table->second;
}

}  // namespace KPlugin::Data::JsonLiteDB
