// Keyboard focus and the F1 key (each widget may carry a help topic; F1 asks for the topic of the
// widget with the focus, or of the nearest container that has one), and the help viewer itself.
#pragma once
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace vx {

void SetHelpTopic(QWidget& w, int topic);  // 0 removes it
int HelpTopic(const QWidget& w);           // own topic, 0 when none
// The topic F1 shows for a widget: its own, else its nearest ancestor's; 0 when none has one.
int HelpTopicFor(const QWidget* w);
// Called with the topic when F1 is pressed anywhere in the program.
void SetHelpHandler(std::function<void(int topic)> handler);
// Asks the same handler for a topic, as F1 would (what's-this help of a dialog).
void RequestHelpTopic(int topic);
// Gives the keyboard focus to a widget and its window.
void SetFocusTo(QWidget& w);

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

// The help viewer, one window for the whole run. Both calls return as soon as it is on the screen;
// a file that cannot be shown gives a notice in the window. Topic 0 or an unknown topic shows the
// contents page.
void ShowHelpContents(const std::string& path);
void ShowHelpTopic(const std::string& path, int topic);
// The viewer window and the Markdown it shows now; nullptr and empty before it first opened.
QWidget* HelpViewerWindow();
std::string HelpViewerPage();

}  // namespace vx
