// The help viewer: a Markdown help file shown one page at a time, its contents page or a numbered
// topic, in a window of its own that never blocks the game.
#include "platform/controls/HelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/HelpDocument.h"
#include "platform/controls/Screen.h"

namespace vx {

namespace {

// Keeps one window that shows the help file a page at a time. Show finds or builds it, ties it to
// the window on top and calls open, which reads the file again and empties the history. Links and
// the Contenido button pass through go, which remembers the page being left, and goBack takes the
// latest one off again. All of them end in showTopic, which picks the Markdown, keeps it in page_
// and renders it.
class HelpViewer : public QWidget {
 public:
  HelpViewer() {
    setWindowTitle("Ayuda de Volderix");
    // Closing destroys the window, which sets gViewer to null; the next Show then builds a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    // The browser would otherwise try to load a clicked link itself; now it only reports it
    // through anchorClicked.
    browser_->setOpenLinks(false);
    auto* contents = new QPushButton("Contenido", this);
    back_ = new QPushButton("Atrás", this);
    auto* close = new QPushButton("Cerrar", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(620, 560);
    connect(contents, &QPushButton::clicked, this, [this] { go(0); });
    connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      bool ok = false;
      // A link ending in #12 opens topic 12; one whose fragment is no number does nothing.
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

  const std::string& page() const { return page_; }

 private:
  void go(int topic) {
    history_.push_back(current_);
    showTopic(topic);
  }

  // Uses showTopic, not go, which would record the page being left. After pages 0, 12 and 30 the
  // history is {0, 12}; going back shows 12 and leaves {0}.
  void goBack() {
    if (history_.empty()) return;
    const int topic = history_.back();
    history_.pop_back();
    showTopic(topic);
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
  std::vector<int> history_;
};

QPointer<HelpViewer> gViewer;

void Show(const std::string& path, int topic) {
  // The viewer belongs to the window it opens over: a modal window does not block it then, and the
  // window system knows where it goes. It opens centred over that window.
  QWidget* owner = WindowOnTop();
  // setParent hides the window, so the visibility test below centres it afresh over its new owner.
  // Qt::Window keeps it a window of its own instead of a child inside the owner.
  if (gViewer && gViewer->parentWidget() != owner) {
    gViewer->setParent(owner, Qt::Window);
  }
  if (!gViewer) {
    gViewer = new HelpViewer;
    if (owner) gViewer->setParent(owner, Qt::Window);
  }
  gViewer->open(path, topic);
  // A viewer already on the screen stays where it is. A new one, 620 by 560, over an owner of 800
  // by 600 at (0, 0) goes to (399, 299) - (309, 279) = (90, 20).
  if (!gViewer->isVisible()) {
    const QRect over = owner ? owner->window()->geometry() : QRect(0, 0, ScreenWidth(), ScreenHeight());
    gViewer->move(over.center() - gViewer->rect().center());
  }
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
