// The help viewer: a Markdown help file shown one page at a time, its contents page or a numbered
// topic, in a window of its own that never blocks the game.
#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <sstream>
#include <vector>

#include "platform/controls/Help.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

namespace vx {

namespace {

constexpr std::size_t kMaxHelpBytes = 1 << 20;
constexpr char kTopicSeparator[] = " \xC2\xB7 ";  // blank, middle dot, blank

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "## NNNN · Title": the number and the title; false when the line has another form.
bool ParseTopicLine(const std::string& line, int& number, std::string& title) {
  if (line.size() < 3 + 4 + sizeof kTopicSeparator) return false;
  const std::string digits = line.substr(3, 4);
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  if (line.compare(7, sizeof kTopicSeparator - 1, kTopicSeparator) != 0) return false;
  title = line.substr(7 + sizeof kTopicSeparator - 1);
  while (!title.empty() && title.back() == ' ') title.pop_back();
  if (title.empty()) return false;
  number = std::stoi(digits);
  return true;
}

HelpDocument Damaged(const std::string& why) {
  HelpDocument d;
  d.error = why;
  return d;
}

}  // namespace

HelpDocument ParseHelpText(const std::string& raw) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded =
      utf8.decode(QByteArray::fromRawData(raw.data(), static_cast<qsizetype>(raw.size())));
  if (utf8.hasError()) return Damaged("no es texto UTF-8");
  std::string text = decoded.toStdString();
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
  std::string* page = &d.contents;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (StartsWith(line, "## ")) {
      int number = 0;
      std::string title;
      if (!ParseTopicLine(line, number, title))
        return Damaged("el encabezado de la línea " + std::to_string(i + 1) +
                       " no tiene la forma «## NNNN · Título»");
      if (d.topics.count(number)) return Damaged("el tema " + std::to_string(number) + " aparece dos veces");
      HelpDocument::Topic& t = d.topics[number];
      t.title = title;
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
      HelpDocument d;
      d.missing = true;
      d.error = "no existe";
      return d;
    }
    case kErrOutOfMemory:
      return Damaged("es demasiado grande");
    default:
      return Damaged("no se puede leer");
  }
}

namespace {

class HelpViewer : public QWidget {
 public:
  HelpViewer() {
    setWindowTitle("Ayuda de Volderix");
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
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

  void goBack() {
    if (history_.empty()) return;
    const int topic = history_.back();
    history_.pop_back();
    showTopic(topic);
  }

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
  // From a modal window the viewer must belong to it, or the modal window would block it.
  QWidget* owner = QApplication::activeModalWidget();
  if (gViewer && gViewer->parentWidget() != owner) {
    gViewer->setParent(owner, Qt::Window);
  }
  if (!gViewer) {
    gViewer = new HelpViewer;
    if (owner) gViewer->setParent(owner, Qt::Window);
  }
  gViewer->open(path, topic);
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
