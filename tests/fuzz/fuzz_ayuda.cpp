// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the help file reader, and the Markdown of every page it gives as the help viewer
// lays it out. Whatever the bytes, the reader gives either a reason or a document of numbered
// topics, each with a title.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls/HelpDocument.h"

// The application and its fonts are started before the first input, whose time they would take.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "fuzz_ayuda";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  QTextDocument page;
  page.setMarkdown("# Ayuda\n\nTexto *de* **prueba**.");
  (void)page.size();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vx::HelpDocument d = vx::ParseHelpText(std::string(reinterpret_cast<const char*>(data), size));
  if (d.error.empty() == d.topics.empty()) __builtin_trap();
  if (!d.error.empty()) return 0;
  QTextDocument page;
  page.setMarkdown(QString::fromStdString(d.contents));
  for (const auto& [number, topic] : d.topics) {
    if (number < 0 || number > 9999 || topic.title.empty()) __builtin_trap();
    page.setMarkdown(QString::fromStdString(topic.text));
    (void)page.size();
  }
  return 0;
}
