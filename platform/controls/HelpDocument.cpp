// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help file: Markdown with a contents page and one section per numbered topic.
#include "platform/controls/HelpDocument.h"

#include <QStringDecoder>
#include <sstream>
#include <vector>

#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

namespace vx {

namespace {

// 1 << 20 is 1,048,576 bytes, the limit handed to ReadWholeFile.
constexpr std::size_t kMaxHelpBytes = 1 << 20;
constexpr char kTopicSeparator[] = " \xC2\xB7 ";  // blank, middle dot, blank

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "## NNNN · Title": the number and the title; false when the line has another form.
bool ParseTopicLine(const std::string& line, int& number, std::string& title) {
  // The separator is four bytes and sizeof counts its closing NUL too, which stands here for the
  // one title byte required: 3 + 4 + 5 = 12. Past this check the fixed offsets below stay inside
  // the line.
  if (line.size() < 3 + 4 + sizeof kTopicSeparator) return false;
  const std::string digits = line.substr(3, 4);
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  if (line.compare(7, sizeof kTopicSeparator - 1, kTopicSeparator) != 0) return false;
  title = line.substr(7 + sizeof kTopicSeparator - 1);
  while (!title.empty() && title.back() == ' ') title.pop_back();
  if (title.empty()) return false;
  // Exactly four digits reach this point, so stoi cannot throw; "0012" gives 12.
  number = std::stoi(digits);
  return true;
}

// Builds a fresh document, so pages parsed before the fault are dropped. The viewer puts the
// reason after a colon and adds the full stop, hence the lower-case fragments.
HelpDocument Damaged(const std::string& why) {
  HelpDocument d;
  d.error = why;
  return d;
}

}  // namespace

HelpDocument ParseHelpText(const std::string& raw) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The decoder works lazily: storing the result as a QString runs the conversion, and hasError()
  // means something only after that. fromRawData copies nothing, so raw has to outlive this
  // statement.
  const QString decoded =
      utf8.decode(QByteArray::fromRawData(raw.data(), static_cast<qsizetype>(raw.size())));
  if (utf8.hasError()) return Damaged("no es texto UTF-8");
  std::string text = decoded.toStdString();
  // A byte order mark left in front would make the "# " check below fail.
  if (StartsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);

  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::size_t first = 0;
  while (first < lines.size() && lines[first].find_first_not_of(' ') == std::string::npos) ++first;
  if (first == lines.size() || !StartsWith(lines[first], "# "))
    return Damaged("no empieza con el título de la ayuda");

  HelpDocument d;
  // Points to the page that receives the lines: the contents first, then the latest topic. Adding
  // to a std::map does not move its entries, so the pointer holds while topics grow.
  std::string* page = &d.contents;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The blank is part of the prefix, so "### " subheadings stay in the page as text.
    if (StartsWith(line, "## ")) {
      int number = 0;
      std::string title;
      if (!ParseTopicLine(line, number, title))
        return Damaged("el encabezado de la línea " + std::to_string(i + 1) +
                       " no tiene la forma «## NNNN · Título»");
      // Checked before operator[], which would hand back the existing topic to be overwritten.
      if (d.topics.count(number)) return Damaged("el tema " + std::to_string(number) + " aparece dos veces");
      HelpDocument::Topic& t = d.topics[number];
      t.title = title;
      // The heading is rebuilt without its number: "## 0012 · Mapa" becomes "## Mapa".
      t.text = "## " + title + "\n";
      page = &t.text;
      continue;
    }
    *page += line;
    *page += '\n';
  }
  if (d.topics.empty()) return Damaged("no contiene ningún tema");
  return d;
}

HelpDocument ReadHelpFile(const std::string& path) {
  std::string bytes;
  switch (ReadWholeFile(path, bytes, kMaxHelpBytes)) {
    case kErrNone:
      return ParseHelpText(bytes);
    case kErrFileNotFound:
    case kErrPathNotFound: {
      // Not Damaged(): the missing flag makes the viewer show its own notice for an absent file.
      HelpDocument d;
      d.missing = true;
      d.error = "no existe";
      return d;
    }
    case kErrFileTooLarge:
    case kErrOutOfMemory:
      return Damaged("es demasiado grande");
    default:
      return Damaged("no se puede leer");
  }
}

}  // namespace vx
