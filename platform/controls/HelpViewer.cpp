// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: a Markdown help file shown one page at a time, its contents page or a numbered
// topic, in a window of its own that never keeps its caller waiting.
#include "platform/controls/HelpViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/Help.h"
#include "platform/controls/HelpDocument.h"
#include "platform/controls/Screen.h"

namespace vx {

namespace {

// The viewer belongs to the window that asked for it, the game's or a dialog's, and opens centred over
// it, inside the screen. Where the window system places windows itself (Wayland) it is a popup of that
// window: a top-level window could not be put there, nor stay above a dialog, which is a popup itself.
class HelpViewer : public QFrame {
 public:
  explicit HelpViewer(QWidget* owner)
      : QFrame(owner,
               owner && WindowSystemPlacesWindows() ? Qt::Popup | Qt::FramelessWindowHint : Qt::Window) {
    setWindowTitle("Ayuda de Volderix");
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    auto* contents = new QPushButton("Contenido", this);
    back_ = new QPushButton("Atrás", this);
    auto* close = new QPushButton("Cerrar", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addStretch();
    if (windowType() == Qt::Popup) {
      // No title bar around a popup: the window says what it is.
      auto* title = new QLabel(windowTitle(), this);
      title->setStyleSheet("font-weight: bold");
      buttons->addWidget(title);
      buttons->addStretch();
    }
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    connect(contents, &QPushButton::clicked, this, [this] { go(0); });
    connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      bool ok = false;
      const int topic = url.fragment().toInt(&ok);
      if (ok) go(topic);
    });
  }

  void open(const std::string& path, int topic) {
    path_ = path;
    doc_ = ReadHelpFile(path);
    history_.clear();
    showTopic(topic);
  }

  // Centred over the window it belongs to and no larger than the screen, all of it on the screen.
  void place() {
    const QRect screen(0, 0, ScreenWidth(), ScreenHeight());
    const QSize size = QSize(620, 560).boundedTo(screen.size() - QSize(2 * kMargin, 2 * kMargin));
    const QRect over = parentWidget() ? parentWidget()->window()->geometry() : screen;
    QRect r(QPoint(0, 0), size);
    r.moveCenter(over.center());
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
    setGeometry(r);
  }

  const std::string& page() const { return page_; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    QFrame::closeEvent(e);
    // Without a window manager nothing gives the keys back to the window the help was opened from
    // (a popup's owner gets them back from Qt).
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (windowType() == Qt::Popup || !owner || !owner->isVisible()) return;
    QWidget* focus = owner->focusWidget();
    SetFocusTo(focus ? *focus : *owner);
  }

 private:
  static constexpr int kMargin = 8;

  // A page the player left, and how far down it was read.
  struct Place {
    int topic;
    int scroll;
  };

  void go(int topic) {
    history_.push_back({current_, browser_->verticalScrollBar()->value()});
    showTopic(topic);
  }

  void goBack() {
    if (history_.empty()) return;
    const Place place = history_.back();
    history_.pop_back();
    showTopic(place.topic);
    browser_->verticalScrollBar()->setValue(place.scroll);
  }

  // Callers change history_ first, because the back button is enabled from it at the end.
  void showTopic(int topic) {
    current_ = topic;
    if (doc_.missing) {
      page_ = "# Ayuda de Volderix\n\nNo se encuentra el fichero de ayuda **" + path_ +
              "**.\n\nLa ayuda se lee del fichero VOLDRIX.HLP de la carpeta del programa; "
              "vuelva a instalar el juego para recuperarlo.\n";
    } else if (!doc_.error.empty()) {
      page_ = "# Ayuda de Volderix\n\nEl fichero de ayuda **" + path_ +
              "** está dañado y no se puede mostrar: " + doc_.error + ".\n";
    } else if (auto t = doc_.topics.find(topic); t != doc_.topics.end()) {
      page_ = t->second.text;
    } else if (topic != 0) {
      page_ = "*El tema " + std::to_string(topic) + " no figura en la ayuda; se muestra el contenido.*\n\n" +
              doc_.contents;
    } else {
      page_ = doc_.contents;
    }
    browser_->setMarkdown(QString::fromStdString(page_));
    back_->setEnabled(!history_.empty());
  }

  QTextBrowser* browser_;
  QPushButton* back_;
  std::string path_;
  HelpDocument doc_;
  std::string page_;
  int current_ = 0;
  std::vector<Place> history_;
};

QPointer<HelpViewer> gViewer;

void Show(const std::string& path, int topic) {
  QWidget* owner = WindowOnTop();
  // F1 in the viewer itself asks for the contents over the same window.
  if (gViewer && owner && (owner == gViewer || gViewer->isAncestorOf(owner))) owner = gViewer->parentWidget();
  if (gViewer && gViewer->parentWidget() != owner) {
    // Asked for from another window: a viewer of that window's own.
    gViewer->hide();
    gViewer->deleteLater();
    gViewer = nullptr;
  }
  if (!gViewer) gViewer = new HelpViewer(owner);
  gViewer->open(path, topic);
  if (!gViewer->isVisible()) gViewer->place();
  gViewer->show();
  gViewer->raise();
  gViewer->activateWindow();
}

}  // namespace

void ShowHelpContents(const std::string& path) { Show(path, 0); }
void ShowHelpTopic(const std::string& path, int topic) { Show(path, topic); }
QWidget* HelpViewerWindow() { return gViewer.data(); }
std::string HelpViewerPage() { return gViewer ? gViewer->page() : std::string(); }

}  // namespace vx
