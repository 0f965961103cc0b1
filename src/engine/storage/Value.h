#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node of a JSON document or a property list. Dictionaries keep their order. Reading is
/// forgiving: a missing key gives null, and a non-list has no items, so look-ups can be chained.
///
///   for (const Value& row : reply["data"]["rows"].items()) Show(row["name"].Text());
///   json::Write(Value::Dictionary({{"userName", name}, {"kills", 12}}));
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, List, Dictionary };
  struct Member;

  // Defined below Member: a constructor needs the whole of the lists that it may have to undo.
  Value();
  Value(bool value);
  Value(int value);
  Value(std::int64_t value);
  /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Value(float value);
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  static Value List();
  static Value List(std::vector<Value> items);
  static Value Dictionary();
  static Value Dictionary(std::initializer_list<Member> members);
  /// As if each member were set in turn, in time in step with their number.
  static Value Dictionary(std::vector<Member> members);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsReal() const { return kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsDictionary() const { return kind_ == Kind::Dictionary; }

  /// A string as it is, a number without exponent, "True" or "False"; empty for the other kinds.
  std::string Text() const;
  /// These read the text form, so 12 and "12" are alike, and 1.5 is no integer.
  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsInt64() const;
  std::optional<float> AsFloat() const;
  /// Only for a real bool, and for a real number of either kind.
  std::optional<bool> AsBool() const;
  std::optional<double> AsDouble() const;

  const std::vector<Value>& items() const { return items_; }
  const std::vector<Member>& members() const { return members_; }
  /// Tells a missing key from one that holds null.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Value& operator[](std::string_view key) const;

  /// For a list.
  void Append(Value item);
  /// For a dictionary. A known key keeps its place.
  void Set(std::string_view key, Value value);
  void Erase(std::string_view key);

  bool operator==(const Value& other) const;

 private:
  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0.0;
  std::string string_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

struct Value::Member {
  std::string key;
  Value value;

  bool operator==(const Member&) const = default;
};

inline Value::Value() = default;
inline Value::Value(bool value) : kind_(Kind::Bool), integer_(value) {}
inline Value::Value(int value) : kind_(Kind::Integer), integer_(value) {}
inline Value::Value(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
inline Value::Value(double value) : kind_(Kind::Real), real_(value) {}
inline Value::Value(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
inline Value::Value(std::string_view value) : Value(std::string(value)) {}
inline Value::Value(const char* value) : Value(std::string(value)) {}

}  // namespace engine
