// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file-name patterns of the file list.
#include "platform/controls/PatternSet.h"

#include <QString>

#include "platform/controls/EventMapping.h"
#include "platform/services/Files.h"

namespace vx {

namespace {
// '*' any run of characters, '?' any one character; everything else stands for itself.
bool Glob(const QString& pattern, const QString& name) {
  qsizetype p = 0, n = 0, star = -1, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star >= 0) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}
}  // namespace

PatternSet::PatternSet(const std::string& patterns) {
  for (const QString& p : ToQt(patterns).split(';', Qt::SkipEmptyParts)) {
    const QString pattern = p.trimmed();
    if (pattern.isEmpty()) continue;
    // "*.*" means every file, also those without a dot, as on the original platform.
    if (pattern == "*.*" || pattern == "*") all_ = true;
    folded_ << pattern.toCaseFolded();
  }
}

bool PatternSet::matches(const std::string& name) const {
  if (all_) return true;
  const QString file = ToQt(name).toCaseFolded();
  for (const QString& pattern : folded_)
    if (Glob(pattern, file)) return true;
  return false;
}

bool MatchesPattern(const std::string& name, const std::string& patterns) {
  return PatternSet(patterns).matches(name);
}

}  // namespace vx
