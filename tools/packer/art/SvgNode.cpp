/*
 * Reads an SVG file through libxml2 into a tree of plain SvgNode values and writes such a tree
 * back as XML. ReadFile parses and Convert copies everything out, so nothing refers to the libxml2
 * document afterwards. Errors leave as ArtError with a file and line.
 */
#include "packer/art/SvgNode.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <cmath>
#include <memory>

namespace {

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

SvgNode Convert(const xmlNode& element, const std::string& file) {
  SvgNode node;
  node.Tag = Chars(element.name);
  node.File = file;
  node.Line = static_cast<int>(xmlGetLineNo(&element));
  for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
    // An empty value has no child node. The name comes without its declared prefix, so xlink:href
    // is stored as href.
    node.Attributes[Chars(attribute->name)] = attribute->children ? Chars(attribute->children->content) : "";
  }
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) node.Children.push_back(Convert(*child, file));
    // Text elsewhere, such as the blanks of indentation, is dropped.
    if (child->type == XML_TEXT_NODE && node.Tag == "text") node.Text += Chars(child->content);
  }
  return node;
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '<' || c == '&' || c == '"') {
      // A numeric reference such as &#60; for '<' works in text and in quoted attributes alike.
      escaped += fmt::format("&#{};", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

SvgNode SvgNode::ReadFile(const std::string& path, const std::string& shownName) {
  // The parser stays off the network and prints nothing; BIG_LINES keeps line numbers right beyond
  // 65535.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlReadFile(path.c_str(), nullptr, options), xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    // libxml2 messages end in a line break, so the first line alone is kept.
    const std::vector<std::string> lines = SplitWords(error && error->message ? error->message : "unreadable", "\n");
    throw ArtError(shownName, error ? error->line : 0, lines.front());
  }
  return Convert(*xmlDocGetRootElement(document.get()), shownName);
}

// An absent attribute and an empty one look the same here; Has tells them apart.
std::string SvgNode::Get(const std::string& name) const {
  const auto found = Attributes.find(name);
  return found == Attributes.end() ? "" : found->second;
}

std::string SvgNode::Take(const std::string& name) {
  std::string value = Get(name);
  Attributes.erase(name);
  return value;
}

std::vector<float> SvgNode::Numbers(std::string_view text) const {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text, " ,\t\r\n")) {
    char* end = nullptr;
    numbers.push_back(std::strtof(word.c_str(), &end));
    // The whole word must be used up, so '12px' fails, as do 'inf', 'nan' and overflows like 1e99.
    // Blank text gives an empty list.
    if (*end != 0 || !std::isfinite(numbers.back())) Fail(fmt::format("'{}' is not a number", word));
  }
  return numbers;
}

std::string SvgNode::ToXml() const {
  std::string xml = "<" + Tag;
  for (const auto& [name, value] : Attributes) xml += fmt::format(" {}=\"{}\"", name, Escape(value));
  xml += ">" + Escape(Text);
  for (const SvgNode& child : Children) xml += child.ToXml();
  return xml + "</" + Tag + ">";
}

void SvgNode::Fail(const std::string& message) const { throw ArtError(File, Line, message); }

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
    // The last word has no separator after it, so npos is cut to the text's size.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}
