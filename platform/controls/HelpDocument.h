// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help file: Markdown text parsed into its contents page and its numbered topics.
#pragma once
#include <map>
#include <string>

namespace vx {

// A help file: Markdown text, a title line "# ..." and a contents page first, then one section per
// topic, each started by a line "## NNNN · Title".
struct HelpDocument {
  bool missing = false;  // there is no such file
  std::string error;     // why the file cannot be shown; empty when it can
  std::string contents;  // Markdown of the contents page
  struct Topic {
    std::string title;
    std::string text;  // Markdown of the topic page, its heading included
  };
  std::map<int, Topic> topics;
};
HelpDocument ParseHelpText(const std::string& text);
// Reads and parses a help file; a missing, unreadable, oversized or damaged file gives the reason.
HelpDocument ReadHelpFile(const std::string& path);

}  // namespace vx
