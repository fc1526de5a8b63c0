// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File-name patterns such as "*.bmp;*.jpg", matched without regard to letter case.
#pragma once
#include <QStringList>
#include <string>

namespace vx {

// Whether a file name matches one of the patterns separated by ';' ('*' and '?'), without regard to case.
bool MatchesPattern(const std::string& name, const std::string& patterns);

// The same patterns read once, for testing many names.
class PatternSet {
 public:
  explicit PatternSet(const std::string& patterns);
  bool matches(const std::string& name) const;

 private:
  bool all_ = false;
  QStringList folded_;
};

}  // namespace vx
