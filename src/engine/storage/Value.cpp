#include "engine/storage/Value.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The shortest digits that read back as the same number.
template <class Real>
std::string Digits(Real value) {
  char digits[400];  // The largest and the smallest double take some 330.
  return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

}  // namespace

Value::Value(float value) : Value(static_cast<double>(value)) {
  if (!std::isfinite(value)) return;
  const std::string digits = Digits(value);
  std::from_chars(digits.data(), digits.data() + digits.size(), real_);
}

Value Value::List() { return List({}); }

Value Value::List(std::vector<Value> items) {
  Value list;
  list.kind_ = Kind::List;
  list.items_ = std::move(items);
  return list;
}

Value Value::Dictionary() {
  Value dictionary;
  dictionary.kind_ = Kind::Dictionary;
  return dictionary;
}

Value Value::Dictionary(std::vector<Member> members) {
  // Each key's place, in the order of first appearance.
  std::unordered_map<std::string_view, std::size_t> places;
  std::vector<std::size_t> placeOf(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    placeOf[i] = places.try_emplace(members[i].key, places.size()).first->second;
  }
  Value dictionary = Dictionary();
  dictionary.members_.reserve(places.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (placeOf[i] == dictionary.members_.size()) {
      dictionary.members_.push_back(std::move(members[i]));
    } else {
      dictionary.members_[placeOf[i]].value = std::move(members[i].value);
    }
  }
  return dictionary;
}

Value Value::Dictionary(std::initializer_list<Member> members) {
  Value dictionary = Dictionary();
  for (const Member& member : members) dictionary.Set(member.key, member.value);
  return dictionary;
}

std::string Value::Text() const {
  switch (kind_) {
    case Kind::Bool:
      return std::string(strings::FromBool(integer_ != 0));
    case Kind::Integer:
      return std::to_string(integer_);
    case Kind::Real:
      return Digits(real_);
    default:
      return string_;
  }
}

std::optional<int> Value::AsInt() const { return strings::ParseInt(Text()); }

std::optional<std::int64_t> Value::AsInt64() const { return strings::ParseInt64(Text()); }

std::optional<float> Value::AsFloat() const { return strings::ParseFloat(Text()); }

std::optional<bool> Value::AsBool() const {
  return IsBool() ? std::optional(integer_ != 0) : std::nullopt;
}

std::optional<double> Value::AsDouble() const {
  if (IsInteger()) return static_cast<double>(integer_);
  return IsReal() ? std::optional(real_) : std::nullopt;
}

const Value* Value::Find(std::string_view key) const {
  for (const Member& member : members_) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value kNull;
  const Value* found = Find(key);
  return found ? *found : kNull;
}

void Value::Append(Value item) { items_.push_back(std::move(item)); }

void Value::Set(std::string_view key, Value value) {
  for (Member& member : members_) {
    if (member.key != key) continue;
    member.value = std::move(value);
    return;
  }
  members_.push_back({std::string(key), std::move(value)});
}

void Value::Erase(std::string_view key) {
  std::erase_if(members_, [key](const Member& member) { return member.key == key; });
}

// Spelled out: some compilers cannot default the comparison of a type that holds itself.
bool Value::operator==(const Value& other) const {
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ &&
         string_ == other.string_ && items_ == other.items_ && members_ == other.members_;
}

}  // namespace engine
