#include "engine/storage/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Node = nlohmann::ordered_json;

/// Replies come from outside, and a tree of values is copied, written and freed by recursion.
constexpr std::size_t kDeepest = 64;

/// Builds the values as the parser meets them, in time in step with the reply's length. A key met
/// again keeps its place and takes the later value.
class Builder final : public nlohmann::json_sax<Node> {
 public:
  bool null() override { return Add(Value()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override {
    return Add(static_cast<std::int64_t>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Add(static_cast<std::int64_t>(value));
    }
    return Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(std::size_t /*elements*/) override { return Open(Value::Dictionary()); }
  bool key(string_t& key) override {
    if (open_.size() > kDeepest) return false;
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*elements*/) override { return Open(Value::List()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

  std::optional<Value> Take() { return open_.empty() ? std::move(root_) : std::nullopt; }

 private:
  struct Container {
    Value value;  ///< A list; for a dictionary only its kind, as the members gather below.
    std::vector<Value::Member> members;
    std::string key;
  };

  bool Open(Value container) {
    if (open_.size() > kDeepest) return false;
    open_.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    Container closed = std::move(open_.back());
    open_.pop_back();
    if (closed.value.IsDictionary()) closed.value = Value::Dictionary(std::move(closed.members));
    return Add(std::move(closed.value));
  }

  bool Add(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    if (open_.size() > kDeepest) return false;
    Container& into = open_.back();
    if (into.value.IsList()) {
      into.value.Append(std::move(value));
      return true;
    }
    into.members.push_back({std::move(into.key), std::move(value)});
    return true;
  }

  std::vector<Container> open_;
  std::optional<Value> root_;
};

Node ToNode(const Value& value) {
  if (value.IsBool()) return *value.AsBool();
  if (value.IsInteger()) return *value.AsInt64();
  if (value.IsReal()) return *value.AsDouble();
  if (value.IsString()) return value.Text();
  Node node;
  if (value.IsList()) {
    node = Node::array();
    for (const Value& item : value.items()) node.push_back(ToNode(item));
  } else if (value.IsDictionary()) {
    node = Node::object();
    for (const auto& [key, member] : value.members()) node[key] = ToNode(member);
  }
  return node;
}

}  // namespace

std::optional<Value> Parse(std::string_view text) {
  Builder builder;
  if (!Node::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

std::string Write(const Value& value) {
  return ToNode(value).dump(-1, ' ', /*ensure_ascii=*/true, Node::error_handler_t::replace);
}

}  // namespace engine::json
