/*
 * Turns property lists into trees of Value and back. In Reader, ReadValue hands containers to
 * ReadDictionary and ReadList, which call it again for what they hold. A fault does not stop the
 * walk; it is noted, and Read gives nothing at the end. Load and LoadRequired keep their Reader so
 * that they can report the fault, the one in the log and the other in an exception.
 */
#include "engine/storage/Plist.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine::plist {
namespace {

/// Deeper lists come from no table of ours, and each level of reading takes some of the stack.
constexpr int kDeepest = 64;

/// Reads a tree, and remembers where it first went wrong.
class Reader {
 public:
  // Meant for one text per Reader, as the fault is not cleared between calls.
  std::optional<Value> Read(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps white space that is an element's only content, so a string of one space
    // does not read as empty.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    const pugi::xml_node root = document.child("plist");
    if (!parsed) {
      Fail(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    } else if (std::string_view(root.attribute("version").value()) != "1.0" ||
               !root.child("dict")) {
      Fail("not a version 1.0 property list with a dictionary at its root");
    }
    // Runs after a fault too: a missing node has no children and gives an empty dictionary, which
    // the next line drops.
    Value value = ReadDictionary(root.child("dict"));
    return fault_.empty() ? std::optional(std::move(value)) : std::nullopt;
  }

  const std::string& fault() const { return fault_; }

 private:
  Value ReadValue(pugi::xml_node node, std::string_view key) {
    const std::string_view name = node.name();
    const std::string_view text = node.text().get();
    if (name == "dict" || name == "array") {
      // The root dictionary is not counted, as Read enters it directly. So 64 levels below the
      // root are read, and the 65th is a fault.
      if (depth_ == kDeepest) {
        Fail(fmt::format("nested too deep under \"{}\"", key));
        return {};
      }
      ++depth_;
      Value value = name == "dict" ? ReadDictionary(node) : ReadList(node, key);
      --depth_;
      return value;
    }
    if (name == "string" || name == "data" || name == "date") return text;
    // These elements are empty; the name itself is the value.
    if (name == "true" || name == "false") return name == "true";
    if (name == "integer" && strings::ParseInt(text)) return *strings::ParseInt(text);
    if (name == "real" && strings::ParseFloat(text)) return *strings::ParseFloat(text);
    // Reached by unknown elements, by numbers whose text does not parse, and by the nameless null
    // node that follows a key without a value.
    Fail(fmt::format("bad value under \"{}\"", key));
    return {};
  }

  Value ReadList(pugi::xml_node node, std::string_view key) {
    Value list = Value::List();
    for (const pugi::xml_node item : node) {
      // An array holding nothing but white space has a text node as its child, because of the
      // parser flag in Read. It must not count as an item.
      if (item.type() == pugi::node_element) list.Append(ReadValue(item, key));
    }
    return list;
  }

  Value ReadDictionary(pugi::xml_node node) {
    std::vector<Value::Member> members;
    for (const pugi::xml_node key : node.children("key")) {
      const char* name = key.text().get();
      // The value is whatever node follows the key. In a list where key "a" is followed directly
      // by key "b", the second key is taken as the value of "a" and reported as a bad one.
      members.push_back({name, ReadValue(key.next_sibling(), name)});
    }
    return Value::Dictionary(std::move(members));
  }

  void Fail(std::string fault) {
    // Keeps the first fault, since later ones may only follow from it.
    if (fault_.empty()) fault_ = std::move(fault);
  }

  std::string fault_;
  int depth_ = 0;
};

void AppendText(pugi::xml_node parent, const char* element, const std::string& text) {
  parent.append_child(element).text().set(text.c_str());
}

// Walks the tree in the reverse direction of Reader. Data and dates were read as strings, so they
// are written as string elements.
void Append(pugi::xml_node parent, const Value& value) {
  if (value.IsDictionary()) {
    const pugi::xml_node node = parent.append_child("dict");
    for (const auto& [key, member] : value.members()) {
      AppendText(node, "key", key);
      Append(node, member);
    }
  } else if (value.IsList()) {
    const pugi::xml_node node = parent.append_child("array");
    for (const Value& item : value.items()) Append(node, item);
  } else if (value.IsBool()) {
    parent.append_child(*value.AsBool() ? "true" : "false");
  } else {
    AppendText(parent,
               value.IsInteger() ? "integer"
               : value.IsReal()  ? "real"
                                 : "string",
               value.Text());
  }
}

}  // namespace

std::optional<Value> Parse(std::string_view text) { return Reader().Read(text); }

// The root should be a dictionary, or Parse will refuse the text.
std::string Write(const Value& root) {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child("plist");
  list.append_attribute("version") = "1.0";
  Append(list, root);
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

Value Load(std::string_view resource) {
  const std::optional<std::string> text = resources::Read(resource, kExtension);
  Reader reader;
  if (std::optional<Value> root = text ? reader.Read(*text) : std::nullopt) return std::move(*root);
  // With a text at hand, getting here means that Read failed, so the fault is set.
  log::Error("{}: {}", resource, text ? reader.fault() : "no such resource");
  return Value::Dictionary();
}

Value LoadRequired(std::string_view resource, std::initializer_list<std::string_view> parts) {
  // Finds the path first, so that the exception can name the file itself. A file that is found but
  // cannot be read is reported as missing.
  const std::optional<std::string> file = resources::Find(resource, kExtension);
  const std::optional<std::string> text = file ? files::Read(*file) : std::nullopt;
  Reader reader;
  std::optional<Value> root = text ? reader.Read(*text) : std::nullopt;
  std::string problem;
  if (!text) {
    problem = "is missing";
  } else if (!root) {
    problem = fmt::format("is damaged ({})", reader.fault());
  } else {
    // A part that is there but of another kind, such as a string, counts as missing too.
    const auto absent = [&](std::string_view part) { return !(*root)[part].IsDictionary(); };
    const auto* first = std::ranges::find_if(parts, absent);
    if (first != parts.end()) problem = fmt::format("is damaged (\"{}\" is missing)", *first);
  }
  if (problem.empty()) return std::move(*root);
  throw DamagedFile(fmt::format("The table {} {}; restore the assets folder and run ./play",
                                file.value_or(fmt::format("{}{}", resource, kExtension)), problem));
}

}  // namespace engine::plist
