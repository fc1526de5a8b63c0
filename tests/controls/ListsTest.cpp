// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// List boxes and option buttons: sorting without regard to case, Click from code, groups.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/controls/Input.h"

using namespace vx;

namespace {

// Checks list boxes and option buttons by driving them and comparing what they then hold with
// whole expected vectors. The sorting tests fill a list entry by entry or all at once and read it
// back by index. The selection tests let the Click handlers append to a vector, so one comparison
// covers how often, in what order and for which entry they ran. Tests that use the mouse show
// their window first, because the input helpers send through its window handle.
std::vector<std::string> Entries(const ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
  return out;
}

TEST(ListBoxTest, ASortedListOrdersItsEntriesAsTextWithoutRegardToCase) {
  ListBox list;
  list.setSorted(true);
  // Byte order would put every capital first ("Ana", "Beto", "MARTA", then "ana"). Here "b" comes
  // before "Beto" because it is its prefix, and "MARTA" stands between "Beto" and "pedro".
  for (const char* s : {"pedro", "Ana", "zoe", "MARTA", "ana", "Beto", "b"}) list.addItem(s);
  // Equal entries ("Ana", "ana") stay in the order they came in.
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Ana", "ana", "b", "Beto", "MARTA", "pedro", "zoe"}));
}

// One pair of texts for the parameterised test. `caso` becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct OrdenEspanol {
  const char* caso;
  const char *antes, *despues;  // antes sorts before despues; equal when `iguales`
  bool iguales;
};
// googletest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes.
void PrintTo(const OrdenEspanol& c, std::ostream* os) { *os << c.caso; }

class OrdenEspanolTest : public ::testing::TestWithParam<OrdenEspanol> {};

// The order a Spanish reader expects: accents folded into their letter, ñ its own letter after n,
// letter case ignored.
TEST_P(OrdenEspanolTest, SortsAsASpanishReaderExpects) {
  const OrdenEspanol& c = GetParam();
  EXPECT_EQ(TextSortKey(QString::fromUtf8(c.antes)) == TextSortKey(QString::fromUtf8(c.despues)), c.iguales);
  // Less must hold in one direction for distinct texts and in neither for equal ones, as a strict
  // ordering requires.
  EXPECT_EQ(ListTextLess(c.antes, c.despues), !c.iguales);
  EXPECT_FALSE(ListTextLess(c.despues, c.antes));
  ListBox list;
  list.setSorted(true);
  // The later text goes in first, so a list that merely appended would fail on distinct pairs. For
  // equal pairs the same order of adding means `despues` has to stay on top.
  list.addItem(c.despues);
  list.addItem(c.antes);
  EXPECT_EQ(list.list(0), c.iguales ? c.despues : c.antes) << "equal entries keep the order they came in";
}

// Some pairs work only if ñ is a letter of its own: "Canon" precedes "Caña" because n comes before
// ñ at the third letter, whereas with ñ folded into n the a after it would put "Caña" first.
// "Álvaro" before "Zoe" fails in a comparison of UTF-8 bytes, where Á starts above every plain
// letter.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenEspanolTest,
    ::testing::Values(OrdenEspanol{"accent_before_z", "\u00C1lvaro", "Zoe", false},
                      OrdenEspanol{"accented_capital_e", "\u00C9bano", "Elena", false},
                      OrdenEspanol{"accent_after_plain_prefix", "Ana", "\u00C1ngel", false},
                      OrdenEspanol{"picture_name", "\u00C1baco.bmp", "Abeto.bmp", false},
                      OrdenEspanol{"enye_after_n", "Nube", "\u00D1and\u00FA", false},
                      OrdenEspanol{"enye_before_o", "\u00F1u", "Oso", false},
                      OrdenEspanol{"enye_within_a_word", "Nu\u00F1ez", "Nu\u00F1o", false},
                      OrdenEspanol{"n_before_enye_within", "Canon", "Ca\u00F1a", false},
                      OrdenEspanol{"dieresis", "ping\u00FCino", "pinza", false},
                      OrdenEspanol{"blank_padding_first", "Ana      ", "Anabel   ", false},
                      OrdenEspanol{"case_and_accent_equal", "\u00C1LVARO", "alvaro", true},
                      OrdenEspanol{"enye_case_equal", "\u00D1AND\u00DA", "\u00F1and\u00FA", true}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(ListBoxTest, HistoryKeysSortByNameThenFixedWidthNumbers) {
  // Name (9), 100 - difficulty as "000.000", record number in 4: the history window's keys.
  ListBox list;
  list.setSorted(true);
  list.addItem("luis     054.877   1");
  list.addItem("Ana      090.000   2");
  list.addItem("LUIS     012.500   3");
  // Same name and number as record 2, so the padded record number decides: a blank sorts before
  // the digit 1, which puts "   2" ahead of "  10". Without the padding "10" would come first.
  list.addItem("ana      090.000  10");
  list.addItem("Anabel   001.000   4");
  EXPECT_EQ(Entries(list),
            (std::vector<std::string>{"Ana      090.000   2", "ana      090.000  10", "Anabel   001.000   4",
                                      "LUIS     012.500   3", "luis     054.877   1"}));
}

// Many entries at once land where one addItem after another would put them, also among entries
// already in the list, for sorted and unsorted lists.
TEST(ListBoxTest, AddingManyAtOncePlacesThemAsOneByOne) {
  const std::vector<std::string> antes = {"pedro", "Ana", "\xC3\x81lvaro", "zoe"};
  // Some of these equal entries already in the list apart from case ("PEDRO" and "pedro"), others
  // equal each other ("ana" and "Ana"), so the order among equals is tested as well.
  const std::vector<std::string> nuevas = {"ana",           "MARTA", "PEDRO", "b",
                                           "\xC3\xA1lvaro", "Ana",   "",      "Zo\xC3\xAB"};
  for (bool ordenada : {true, false}) {
    ListBox uno, varios;
    uno.setSorted(ordenada);
    varios.setSorted(ordenada);
    for (const std::string& s : antes) {
      uno.addItem(s);
      varios.addItem(s);
    }
    // `uno` is the reference: the expected order is whatever single adds produce, not a list
    // written out here.
    for (const std::string& s : nuevas) uno.addItem(s);
    varios.addItems(nuevas);
    EXPECT_EQ(Entries(varios), Entries(uno)) << (ordenada ? "sorted" : "unsorted");
  }
}

TEST(ListBoxTest, AnUnsortedListKeepsTheOrderOfAdding) {
  ListBox list;
  for (const char* s : {"c", "A", "b"}) list.addItem(s);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"c", "A", "b"}));
}

TEST(ListBoxTest, ClickRunsWhenTheSelectionChangesAlsoFromCodeButNotWhenFilling) {
  ListBox list;
  std::vector<std::string> clicks;
  // The handler reads the text while it runs, so the selection must already have changed when
  // Click is called.
  list.Click = [&] { clicks.push_back(list.text()); };
  for (const char* s : {" 3 x  3 ->   9", " 4 x  4 ->  16", " 5 x  5 ->  25"}) list.addItem(s);
  EXPECT_EQ(list.listIndex(), -1);
  list.setListIndex(1);
  // Choosing the selected entry again is no change and must not add a second call.
  list.setListIndex(1);
  list.setListIndex(7);  // outside the list: ignored
  // Taking away an entry above the selected one, and then emptying the list, must not run Click
  // either.
  list.removeItem(0);
  list.clear();
  EXPECT_EQ(clicks, (std::vector<std::string>{" 4 x  4 ->  16"}));
  EXPECT_EQ(list.listCount(), 0);
  EXPECT_EQ(list.list(0), "");
}

TEST(ListBoxTest, APlayersClickOnAnEntrySelectsItAndRunsClick) {
  ListBox list;
  list.setSize(150, 120);
  list.addItem("uno");
  list.addItem("dos");
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  ASSERT_TRUE(vxtest::ShowExposed(list));
  QListWidget* w = list.widget();
  // The item's rectangle is in viewport pixels, while Click expects pixels of the top-level
  // window, here the list itself; mapTo adds the offset between them.
  const QPoint second = w->viewport()->mapTo(&list, w->visualItemRect(w->item(1)).center());
  vxtest::Click(list, second);
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(clicks, 1);
}

// Two parents with two options each, so a test can tell whether a choice stays within its own
// parent. The frames own the buttons; `options` only points to them.
class OptionGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto* frame : {&frame1, &frame2}) {
      auto* a = new OptionButton(frame);
      auto* b = new OptionButton(frame);
      a->setCaption("Siempre visible");
      b->setCaption("Botón derecho");
      options.push_back(a);
      options.push_back(b);
    }
    // Each handler keeps its own copy of the index, so `clicks` tells which option ran and when.
    for (std::size_t i = 0; i < options.size(); ++i)
      options[i]->Click = [this, i] { clicks.push_back(int(i)); };
  }
  std::vector<bool> values() const {
    std::vector<bool> v;
    for (auto* o : options) v.push_back(o->value());
    return v;
  }
  QWidget frame1, frame2;
  std::vector<OptionButton*> options;  // frame1: 0, 1; frame2: 2, 3
  std::vector<int> clicks;
};

TEST_F(OptionGroupTest, SelectingOneClearsTheOthersOfItsParentOnly) {
  options[0]->setValue(true);
  options[2]->setValue(true);
  // Option 1 takes the choice from option 0, while option 2 keeps its value under the other
  // parent. Clearing option 0 runs no Click, hence 0, 2, 1 and nothing more.
  options[1]->setValue(true);
  EXPECT_EQ(values(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(clicks, (std::vector<int>{0, 2, 1}));
}

TEST_F(OptionGroupTest, AGroupCanBeLeftWithNoneSelected) {
  options[0]->setValue(true);
  // A plain QRadioButton among auto-exclusive siblings ignores setChecked(false) while it is the
  // checked one, so the control has to get round that for code to clear a group.
  options[0]->setValue(false);
  EXPECT_EQ(values(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(OptionGroupTest, APlayersClickSelectsAndClickingTheSelectedOneIsNoNewChoice) {
  frame1.resize(200, 60);
  options[0]->setSize(92, 18);
  options[1]->moveTo(0, 24);
  options[1]->setSize(93, 18);
  ASSERT_TRUE(vxtest::ShowExposed(frame1));
  options[0]->setValue(true);
  // Drops the call made by the selection from code, so that only those of the mouse are counted.
  clicks.clear();
  // Option 1 starts at (0, 24) and is 18 high, so this point is its pixel (8, 9). The first click
  // moves the choice from option 0; the second finds it already there.
  vxtest::Click(frame1, QPoint(8, 33));
  vxtest::Click(frame1, QPoint(8, 33));
  EXPECT_EQ(values(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(clicks, (std::vector<int>{1}));
}

}  // namespace

namespace {

TEST(ControlTest, PointerMovesOverAControlReachMouseMoveInItsOwnPixels) {
  // The game sets its hand pointers lazily from these moves, also over the lists' entries.
  QWidget window;
  window.resize(300, 200);
  auto* list = new ListBox(&window);
  list->moveTo(40, 30);
  list->setSize(150, 120);
  list->addItem("uno");
  auto* label = new Label(&window);
  label->moveTo(200, 10);
  label->setSize(80, 20);
  label->setCaption("Nombre");
  std::vector<std::pair<int, int>> listMoves, labelMoves;
  list->MouseMove = [&](int button, int, int x, int y) {
    EXPECT_EQ(button, 0);
    listMoves.push_back({x, y});
  };
  label->MouseMove = [&](int, int, int x, int y) { labelMoves.push_back({x, y}); };
  ASSERT_TRUE(vxtest::ShowExposed(window));
  // The list stands at (40, 30), so window pixel (45, 40) is its pixel (5, 10); likewise (210, 15)
  // is (10, 5) in the label at (200, 10). Only the last move of each is compared, so earlier ones
  // do no harm.
  vxtest::Move(window, Qt::NoButton, QPoint(45, 40));
  vxtest::Move(window, Qt::NoButton, QPoint(210, 15));
  ASSERT_FALSE(listMoves.empty());
  EXPECT_EQ(listMoves.back(), std::make_pair(5, 10));
  ASSERT_FALSE(labelMoves.empty());
  EXPECT_EQ(labelMoves.back(), std::make_pair(10, 5));
}

}  // namespace
