#include "engine/storage/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Node = nlohmann::ordered_json;

/// Replies come from outside, and converting one uses the stack.
constexpr int kDeepest = 64;

Value FromNode(const Node& node) {
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_string()) return node.get<std::string>();
  if (node.is_number_float()) return node.get<double>();
  if (node.is_number()) {
    const bool fits = !node.is_number_unsigned() ||
                      node.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    return fits ? Value(node.get<std::int64_t>()) : Value(node.get<double>());
  }
  Value value;
  if (node.is_array()) {
    value = Value::List();
    for (const Node& item : node) value.Append(FromNode(item));
  } else if (node.is_object()) {
    value = Value::Dictionary();
    for (const auto& member : node.items()) value.Set(member.key(), FromNode(member.value()));
  }
  return value;
}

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
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Node::parse_event_t, Node&) {
    tooDeep = tooDeep || depth > kDeepest;
    return !tooDeep;
  };
  const Node root = Node::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || root.is_discarded()) return std::nullopt;
  return FromNode(root);
}

std::string Write(const Value& value) {
  return ToNode(value).dump(-1, ' ', /*ensure_ascii=*/true, Node::error_handler_t::replace);
}

}  // namespace engine::json
