// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: the help file's form (title, contents, numbered topics), the notices for a file
// that cannot be shown, the window that opens without blocking its caller, over it and on the screen,
// and gives it the keys back when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/HelpDocument.h"
#include "platform/controls/HelpViewer.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

// A well-formed file with the details a parser has to smooth out: CRLF line ends, the middle dot
// as its two UTF-8 bytes between number and title, and blanks after the last heading.
const std::string kBueno =
    "# Ayuda de Volderix\r\n"
    "\r\n"
    "- [Cómo se juega](#1110)\r\n"
    "- [Botones](#1210)\r\n"
    "\r\n"
    "## 1110 \xC2\xB7 Cómo se juega\r\n"
    "Arrastre las piezas. Vea [los botones](#1210).\r\n"
    "\r\n"
    "## 1210 \xC2\xB7 Botones  \r\n"
    "Once mandatos.\r\n";

struct CasoDanado {
  const char* nombre;
  std::string texto;
  const char* motivo;  // part of the reason given
};

// GoogleTest finds this by the argument's type and prints the case name in its messages instead of
// the struct's bytes.
void PrintTo(const CasoDanado& c, std::ostream* os) { *os << c.nombre; }

class FicheroDanado : public ::testing::TestWithParam<CasoDanado> {};

// The missing flag stays false, since a damaged file is told apart from an absent one. One fault
// discards everything: in "twice" the first 1110 heading is good, yet no topic is kept.
TEST_P(FicheroDanado, GivesTheReason) {
  const HelpDocument d = ParseHelpText(GetParam().texto);
  EXPECT_FALSE(d.missing);
  EXPECT_NE(d.error.find(GetParam().motivo), std::string::npos) << d.error;
  EXPECT_TRUE(d.topics.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroDanado,
    ::testing::Values(CasoDanado{"empty", "", "título"},
                      CasoDanado{"no_title", "Ayuda\n## 1110 \xC2\xB7 Uno\n", "título"},
                      CasoDanado{"no_topics", "# Ayuda de Volderix\n\ntexto\n", "ningún tema"},
                      CasoDanado{"heading_without_number", "# Ayuda\n## Uno\n", "línea 2"},
                      CasoDanado{"three_digits", "# Ayuda\n\n\n## 111 \xC2\xB7 Uno\n", "línea 4"},
                      CasoDanado{"hyphen_for_dot", "# Ayuda\n## 1110 - Uno\n", "línea 2"},
                      CasoDanado{"no_title_after_dot", "# Ayuda\n## 1110 \xC2\xB7 \n", "línea 2"},
                      CasoDanado{"twice", "# Ayuda\n## 1110 \xC2\xB7 Uno\n## 1110 \xC2\xB7 Otro\n",
                                 "dos veces"},
                      CasoDanado{"latin1_bytes", "# Ayuda\n## 1110 \xB7 C\xF3mo\n", "UTF-8"},
                      CasoDanado{"binary",
                                 std::string("\x7F"
                                             "ELF\0\0\x01",
                                             7),
                                 "título"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The byte order mark put in front must vanish, or the contents would not begin with "# ". Line
// ends become "\n", titles lose their outer blanks, and a topic's text runs up to the next heading
// with its number taken out of its own. rfind(text, 0) == 0 asks whether the page starts with that
// text.
TEST(AyudaFichero, ReadsContentsAndTopics) {
  const HelpDocument d = ParseHelpText("\xEF\xBB\xBF" + kBueno);
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.contents.rfind("# Ayuda de Volderix\n", 0), 0u);
  EXPECT_NE(d.contents.find("[Botones](#1210)"), std::string::npos);
  ASSERT_EQ(d.topics.size(), 2u);
  EXPECT_EQ(d.topics.at(1110).title, "Cómo se juega");
  EXPECT_EQ(d.topics.at(1210).title, "Botones");
  EXPECT_EQ(d.topics.at(1110).text, "## Cómo se juega\nArrastre las piezas. Vea [los botones](#1210).\n\n");
  EXPECT_EQ(d.topics.at(1210).text, "## Botones\nOnce mandatos.\n");
}

// The topic numbers a page links to.
std::set<int> Enlaces(const std::string& pagina) {
  // Takes the four digits out of a Markdown link target: "[Botones](#1210)" gives 1210. Static, so
  // the pattern is built once for all pages.
  static const std::regex enlace(R"(\]\(#([0-9]{4})\))");
  std::set<int> temas;
  for (auto it = std::sregex_iterator(pagina.begin(), pagina.end(), enlace); it != std::sregex_iterator();
       ++it)
    temas.insert(std::stoi((*it)[1].str()));
  return temas;
}

// The game's own help: it can be shown, has the topics that F1 asks for, every topic can be reached
// from the contents page through its links, and no link leads nowhere.
TEST(AyudaFichero, TheGamesHelpHasItsTopicsAllReachableFromTheContents) {
  const HelpDocument d = ReadHelpFile(VX_APP_DIR "/VOLDRIX.HLP");
  ASSERT_EQ(d.error, "");
  for (int tema : {1110, 1120, 1130, 1210, 1211, 1221, 1230, 1242, 1250, 1280, 1290, 1602, 1603})
    EXPECT_EQ(d.topics.count(tema), 1u) << tema;
  std::set<int> alcanzados;
  std::vector<int> pendientes;
  for (int t : Enlaces(d.contents)) pendientes.push_back(t);
  while (!pendientes.empty()) {
    const int t = pendientes.back();
    pendientes.pop_back();
    if (!alcanzados.insert(t).second) continue;
    const auto tema = d.topics.find(t);
    if (tema == d.topics.end()) {
      ADD_FAILURE() << "a link leads to topic " << t << ", which the file lacks";
      continue;
    }
    for (int u : Enlaces(tema->second.text)) pendientes.push_back(u);
  }
  for (const auto& [numero, tema] : d.topics)
    EXPECT_EQ(alcanzados.count(numero), 1u)
        << numero << " " << tema.title << " cannot be reached from the contents";
}

TEST(AyudaFichero, MissingAndOversizedFiles) {
  TempFolder t;
  HelpDocument d = ReadHelpFile(t / "VOLDRIX.HLP");
  EXPECT_TRUE(d.missing);
  EXPECT_NE(d.error, "");
  // The headings are valid and 2 << 20 is 2,097,152 bytes of text, so size is what the reader has
  // to object to.
  t.write("GRANDE.HLP", "# Ayuda\n## 1110 \xC2\xB7 Uno\n" + std::string(2 << 20, 'x'));
  d = ReadHelpFile(t / "GRANDE.HLP");
  EXPECT_FALSE(d.missing);
  EXPECT_NE(d.error.find("grande"), std::string::npos);
  d = ReadHelpFile(t.path());  // a folder is no help file
  EXPECT_NE(d.error, "");
}

// The viewer's window outlives the call that opens it, so it is deleted after each test and the
// next one starts without a window or a history.
class Visor : public ::testing::Test {
 protected:
  void TearDown() override {
    if (QWidget* w = HelpViewerWindow()) delete w;
  }
  // Needs an open viewer: with no window there is nothing to search in.
  QTextBrowser* Navegador() { return HelpViewerWindow()->findChild<QTextBrowser*>(); }
  // Finds a button by its exact label, or gives null when the window has none.
  QPushButton* Boton(const QString& texto) {
    for (QPushButton* b : HelpViewerWindow()->findChildren<QPushButton*>())
      if (b->text() == texto) return b;
    return nullptr;
  }
  TempFolder t;
};

TEST_F(Visor, OpensAtTheContentsOrATopicAndFollowsLinks) {
  t.write("VOLDRIX.HLP", kBueno);
  ShowHelpContents(t / "VOLDRIX.HLP");
  QWidget* w = HelpViewerWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  // HelpViewerPage gives the page's Markdown source, links included; the browser's plain text
  // shows that the page was really rendered.
  EXPECT_NE(HelpViewerPage().find("- [Botones](#1210)"), std::string::npos);
  EXPECT_NE(Navegador()->toPlainText().indexOf("Cómo se juega"), -1);

  // A topic asked for from outside starts a new history. The contents page was shown before it,
  // yet after following the link to 1210 one step back reaches 1110 and the button is then
  // disabled.
  ShowHelpTopic(t / "VOLDRIX.HLP", 1110);
  EXPECT_EQ(HelpViewerWindow(), w);  // one window for the whole run
  EXPECT_EQ(HelpViewerPage().rfind("## Cómo se juega\n", 0), 0u);
  // Emitting the browser's signal stands in for a mouse click on the link.
  emit Navegador()->anchorClicked(QUrl("#1210"));
  EXPECT_EQ(HelpViewerPage(), "## Botones\nOnce mandatos.\n");
  ASSERT_NE(Boton("Atrás"), nullptr);
  Boton("Atrás")->click();
  EXPECT_EQ(HelpViewerPage().rfind("## Cómo se juega\n", 0), 0u);
  EXPECT_FALSE(Boton("Atrás")->isEnabled());
  Boton("Contenido")->click();
  EXPECT_EQ(HelpViewerPage().rfind("# Ayuda de Volderix\n", 0), 0u);

  // A topic the file lacks shows the contents with a word about it.
  ShowHelpTopic(t / "VOLDRIX.HLP", 4321);
  EXPECT_NE(HelpViewerPage().find("El tema 4321 no figura"), std::string::npos);
  EXPECT_NE(HelpViewerPage().find("- [Botones](#1210)"), std::string::npos);
}

// A file that cannot be shown still opens the window, with a notice that names the path. The
// second call uses the same path after the file was written, so the file has to be read again at
// each request. The bytes FF and FE cannot occur in UTF-8.
TEST_F(Visor, NoticesForAMissingOrDamagedFile) {
  ShowHelpTopic(t / "VOLDRIX.HLP", 1120);
  ASSERT_NE(HelpViewerWindow(), nullptr);
  EXPECT_TRUE(HelpViewerWindow()->isVisible());
  EXPECT_NE(HelpViewerPage().find("No se encuentra el fichero de ayuda"), std::string::npos);
  EXPECT_NE(HelpViewerPage().find(t / "VOLDRIX.HLP"), std::string::npos);

  t.write("VOLDRIX.HLP", "\x89PNG\r\n\x1A\n\xFF\xFE");
  ShowHelpContents(t / "VOLDRIX.HLP");
  EXPECT_NE(HelpViewerPage().find("está dañado"), std::string::npos);
  EXPECT_NE(Navegador()->toPlainText().indexOf("dañado"), -1);
}

// From a modal window (F1 in a dialog) the viewer belongs to that window, which would block it otherwise.
TEST_F(Visor, FromAModalWindowTheViewerIsItsChild) {
  t.write("VOLDRIX.HLP", kBueno);
  // Opened first with no modal window about, so the later request has to hand an existing viewer
  // over to the dialog.
  ShowHelpContents(t / "VOLDRIX.HLP");
  Form dialogo;
  dialogo.setSize(200, 100);
  QWidget* duenoDentro = nullptr;
  // The checks run from a timer because showModal holds this function until the dialog is closed.
  // The viewer must have the dialog as parent and still be a window of its own, not a control
  // drawn inside it.
  QTimer::singleShot(0, &dialogo, [&] {
    ShowHelpTopic(t / "VOLDRIX.HLP", 1210);
    duenoDentro = HelpViewerWindow()->parentWidget();
    EXPECT_TRUE(HelpViewerWindow()->isVisible());
    EXPECT_TRUE(HelpViewerWindow()->isWindow());
    dialogo.closeForm();
  });
  dialogo.showModal();
  // A viewer still owned by the dialog is destroyed with it at the end of this body, before
  // TearDown asks for the window, so HelpViewerWindow must then give null.
  EXPECT_EQ(duenoDentro, &dialogo);
  EXPECT_EQ(HelpViewerPage(), "## Botones\nOnce mandatos.\n");
}

// "Atrás" goes back to where the page was left, far down a long page as much as at its top.
TEST_F(Visor, BackReturnsToThePlaceLeft) {
  std::string largo = "# Ayuda\n\n- [Uno](#1110)\n\n## 1110 \xC2\xB7 Uno\n";
  for (int i = 1; i <= 200; ++i) largo += "Renglón " + std::to_string(i) + ".\n\n";
  largo += "Vea [los botones](#1210).\n\n## 1210 \xC2\xB7 Botones\nOnce mandatos.\n";
  t.write("VOLDRIX.HLP", largo);
  ShowHelpTopic(t / "VOLDRIX.HLP", 1110);
  QScrollBar* barra = Navegador()->verticalScrollBar();
  ASSERT_GT(barra->maximum(), 100);
  for (const char* via : {"link", "Contenido"}) {
    SCOPED_TRACE(via);
    const int leido = barra->maximum() * 2 / 3;
    barra->setValue(leido);
    if (std::string(via) == "link")
      emit Navegador()->anchorClicked(QUrl("#1210"));
    else
      Boton("Contenido")->click();
    EXPECT_EQ(HelpViewerPage().find("## Uno\n"), std::string::npos);
    Boton("Atrás")->click();
    EXPECT_EQ(HelpViewerPage().rfind("## Uno\n", 0), 0u);
    EXPECT_EQ(barra->value(), leido);
  }
}

// Over a dialog near the screen's corner the viewer still lies whole on the screen, over the dialog;
// closed, it gives the keys back to the control of the dialog that had them.
TEST_F(Visor, OverADialogOnTheScreenAndTheKeysGoBack) {
  t.write("VOLDRIX.HLP", kBueno);
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  Form dialogo;
  dialogo.setSize(200, 100);
  dialogo.moveTo(pantalla.width() - 150, pantalla.height() - 60);
  auto* campo = new QLineEdit(&dialogo);
  QRect ayuda;
  bool encima = false;
  QWidget* activaDespues = nullptr;
  QWidget* focoDespues = nullptr;
  QTimer::singleShot(0, &dialogo, [&] {
    campo->setFocus();
    ShowHelpTopic(t / "VOLDRIX.HLP", 1210);
    QCoreApplication::processEvents();
    ayuda = HelpViewerWindow()->geometry();
    encima = QApplication::activeWindow() == HelpViewerWindow();
    Boton("Cerrar")->click();
    QCoreApplication::processEvents();
    activaDespues = QApplication::activeWindow();
    focoDespues = QApplication::focusWidget();
    dialogo.closeForm();
  });
  dialogo.showModal();
  EXPECT_TRUE(pantalla.contains(ayuda))
      << ayuda.x() << "," << ayuda.y() << " " << ayuda.width() << "x" << ayuda.height();
  EXPECT_TRUE(ayuda.intersects(dialogo.geometry()));
  EXPECT_TRUE(encima);
  EXPECT_EQ(HelpViewerWindow(), nullptr);  // closed for good
  EXPECT_EQ(activaDespues, &dialogo);
  EXPECT_EQ(focoDespues, campo);
}

}  // namespace
