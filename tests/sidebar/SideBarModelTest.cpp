// The side bar's model: values shown from a stored item while IsDefault holds, the stored-item
// cascade across side bars, which group is open after changes, the item click with stored items
// and actions, ignored out-of-range values, the store's categories, what its customization window
// hears, and the stored layout.
#include "SideBarKit.h"

#include "classes/Filer.h"
#include "classes/LayoutText.h"
#include "controls/ActnList.h"

namespace {

class SideBarModel : public TSideBarTest {
 protected:
  void SetUp() override {
    TSideBarTest::SetUp();
    store = new TdxSideBarStore(Form);
    store->SetName("Store");
    stored = AddStored("siStudents", "学生资料");
  }
  TdxStoredSideItem* AddStored(const String& Name, const String& Caption) {
    auto* item = new TdxStoredSideItem(Form);
    item->SetName(Name);
    item->SetStore(store);
    item->SetCaption(Caption);
    return item;
  }
  TdxSideBarStore* store = nullptr;
  TdxStoredSideItem* stored = nullptr;
};

// While IsDefault holds, the item reads its caption and tag from the stored item at each call, so
// a later change to the stored item shows at once.
TEST_F(SideBarModel, AnItemShowsItsStoredItemUntilGivenADifferentValueOfItsOwn) {
  TdxSideBar* bar = AddSideBar();
  bar->SetStore(store);
  TdxSideBarItem* item = AddGroup(bar, "信息栏目")->Items()->Add();
  stored->SetTag(7);
  stored->SetHint("学生|查看学生资料");
  item->SetStoredItem(stored);
  EXPECT_TRUE(item->IsDefault());
  EXPECT_EQ(item->Caption(), "学生资料");
  EXPECT_EQ(item->Tag(), 7);
  // No copy is kept while IsDefault holds: the new stored caption comes straight through.
  stored->SetCaption("学生名册");
  EXPECT_EQ(item->Caption(), "学生名册");

  item->SetCaption("学生名册");  // the stored item's value: still its own
  EXPECT_TRUE(item->IsDefault());
  // A caption that differs from the stored one ends IsDefault, and from here on the item keeps its
  // own values.
  item->SetCaption("我的学生");
  EXPECT_FALSE(item->IsDefault());
  stored->SetCaption("学生");
  EXPECT_EQ(item->Caption(), "我的学生");
  EXPECT_EQ(item->Hint(), "学生|查看学生资料");  // copied when IsDefault went off

  // Turning IsDefault back on drops the item's own caption and reads the stored item's current
  // one, 学生, not 我的学生.
  item->SetIsDefault(true);
  EXPECT_EQ(item->Caption(), "学生");
  stored->SetCaption("学生资料");
  EXPECT_EQ(item->Caption(), "学生资料");
}

// Each bar gets one item of its own and one item linked to stored, so freeing stored must remove
// exactly one item per bar.
TEST_F(SideBarModel, FreeingAStoredItemDeletesItsItemsInEverySideBarOfTheStore) {
  TdxSideBar* left = AddSideBar("sbLeft");
  TdxSideBar* right = AddSideBar("sbRight", 200);
  std::vector<String> deleted;
  for (TdxSideBar* bar : {left, right}) {
    bar->SetStore(store);
    TdxSideGroup* group = AddGroup(bar, "组", {"自己的"});
    group->Items()->Add()->SetStoredItem(stored);
    // The handler records bar name and caption, so the expected list also checks the order: the
    // left bar before the right.
    bar->OnDeleteItem = [&deleted](TObject* sender, TdxSideBarItem* item) {
      deleted.push_back(static_cast<TdxSideBar*>(sender)->Name() + ":" + item->Caption());
    };
  }
  stored->Free();
  EXPECT_EQ(deleted, (std::vector<String>{"sbLeft:学生资料", "sbRight:学生资料"}));
  for (TdxSideBar* bar : {left, right}) {
    // ASSERT first, so that Item(bar, 0, 0) below never reads an empty group.
    ASSERT_EQ(bar->Groups()->Items(0)->Items()->Count(), 1);
    EXPECT_EQ(Item(bar, 0, 0)->Caption(), "自己的");
  }
  // The store takes its remaining stored items, and their side-bar items, with it.
  TdxSideBar* third = AddSideBar("sbThird", 300);
  third->SetStore(store);
  AddGroup(third, "组")->Items()->Add()->SetStoredItem(AddStored("siTeachers", "教师资料"));
  // Freeing the store frees siTeachers with it, which removes third's only item, and third's Store
  // link reads nullptr afterwards.
  store->Free();
  EXPECT_EQ(third->Groups()->Items(0)->Items()->Count(), 0);
  EXPECT_EQ(third->Store(), nullptr);
}

// ActiveGroupIndex counts visible groups only and is -1 while none is open.
TEST_F(SideBarModel, TheOpenGroupFollowsNewDeletedAndHiddenGroups) {
  TdxSideBar* bar = AddSideBar();
  int changes = 0;
  bar->OnChangeActiveGroup = [&changes](TObject*) { ++changes; };
  EXPECT_EQ(bar->ActiveGroupIndex(), -1);
  TdxSideGroup* first = AddGroup(bar, "一");
  EXPECT_EQ(bar->ActiveGroup(), first);  // the first group opens
  TdxSideGroup* second = AddGroup(bar, "二");
  TdxSideGroup* third = AddGroup(bar, "三");
  EXPECT_EQ(bar->ActiveGroup(), first);
  bar->SetActiveGroupIndex(1);
  EXPECT_EQ(bar->ActiveGroup(), second);
  // Reset here so that only the change events from the deletion are counted.
  changes = 0;
  delete second;  // the open group goes: the first visible one opens
  EXPECT_EQ(bar->ActiveGroup(), first);
  EXPECT_EQ(bar->ActiveGroupIndex(), 0);
  // Exactly one change event comes from losing the open group.
  EXPECT_EQ(changes, 1);

  bar->SetActiveGroupIndex(1);
  EXPECT_EQ(bar->ActiveGroup(), third);
  first->SetVisible(false);  // the open group's place among the visible ones changes
  // The visible groups are now just third, at index 0, though it is second in Groups.
  EXPECT_EQ(bar->ActiveGroupIndex(), 0);
  third->SetVisible(false);  // nothing visible: no group is open
  EXPECT_EQ(bar->ActiveGroup(), nullptr);
  EXPECT_EQ(bar->ActiveGroupIndex(), -1);
  first->SetVisible(true);
  third->SetVisible(true);
  bar->SetActiveGroupIndex(5);  // out of range: the first visible group
  EXPECT_EQ(bar->ActiveGroup(), first);
}

// Group 0 holds three items: index 0 is its own "自己的", index 1 is linked to withAction, and index
// 2 is linked to stored.
TEST_F(SideBarModel, ItemClicksRunTheStoredItemOrItsActionAndOnItemClickUnlessTheStoredItemHandlesIt) {
  TdxSideBar* bar = AddSideBar();
  bar->SetStore(store);
  TdxSideGroup* group = AddGroup(bar, "组", {"自己的"});
  auto* action = new TAction(Form);
  int executed = 0;
  action->SetOnExecute([&executed](TObject*) { ++executed; });
  TdxStoredSideItem* withAction = AddStored("siAction", "动作");
  withAction->SetAction(action);
  group->Items()->Add()->SetStoredItem(withAction);
  group->Items()->Add()->SetStoredItem(stored);
  std::vector<String> clicks;
  bar->OnItemClick = [&clicks](TObject*, TdxSideBarItem* item) { clicks.push_back(item->Caption()); };
  stored->OnClick = [&clicks](TObject*, TdxSideBarItem* item) { clicks.push_back("stored:" + item->Caption()); };

  // Item 0 reaches OnItemClick only. Item 1 runs the action once and reaches OnItemClick. Item 2
  // reaches only stored's OnClick, because that handler replaces the bar's.
  for (int i = 0; i < 3; ++i) bar->DoItemClick(Item(bar, 0, i));
  // The empty caption is item 1's: it shows its action's caption, which this action never set,
  // rather than 动作.
  EXPECT_EQ(clicks, (std::vector<String>{"自己的", "", "stored:学生资料"}));
  EXPECT_EQ(executed, 1);

  clicks.clear();
  // A disabled item's click reaches no handler.
  Item(bar, 0, 0)->SetEnabled(false);
  bar->DoItemClick(Item(bar, 0, 0));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(SideBarModel, AStoredItemFollowsItsActionAndAHiddenActionDisablesIt) {
  auto* action = new TAction(Form);
  action->SetCaption("学生资料(&S)");
  action->SetHint("学生|查看学生资料");
  action->SetImageIndex(3);
  // Linking the action copies its caption, hint and image index onto the stored item.
  stored->SetAction(action);
  EXPECT_EQ(stored->Caption(), "学生资料(&S)");
  EXPECT_EQ(stored->Hint(), "学生|查看学生资料");
  EXPECT_EQ(stored->LargeImage(), 3);
  EXPECT_TRUE(stored->Enabled());
  action->SetVisible(false);
  EXPECT_FALSE(stored->Enabled());
  action->SetVisible(true);
  action->SetEnabled(false);
  EXPECT_FALSE(stored->Enabled());
  // An item that follows an action reports that it stores no values of its own.
  EXPECT_FALSE(stored->StoresOwnValues());
}

// Each case sets an out-of-range value and expects the value the object had before, its default,
// to stay. The lines after the loop show the bounds: SpaceHeight takes 5 but not 4, and
// GroupHeightOffSet takes 9 but not 10 or -1.
TEST_F(SideBarModel, ValuesOutOfRangeAreIgnored) {
  TdxSideBar* bar = AddSideBar();
  struct TCase {
    const char* What;
    std::function<void()> Set;
    std::function<int()> Get;
    int Kept;
  };
  // The store holds only the Default category, so index 5 is refused.
  const TCase cases[] = {
      {"SpaceHeight 4", [&] { bar->SetSpaceHeight(4); }, [&] { return bar->SpaceHeight(); }, 7},
      {"GroupHeightOffSet 10", [&] { bar->SetGroupHeightOffSet(10); }, [&] { return bar->GroupHeightOffSet(); }, 0},
      {"GroupHeightOffSet -1", [&] { bar->SetGroupHeightOffSet(-1); }, [&] { return bar->GroupHeightOffSet(); }, 0},
      {"ScrollDelay 0", [&] { bar->SetScrollDelay(0); }, [&] { return bar->ScrollDelay(); }, 300},
      {"Step 0", [&] { bar->BkGround()->SetStep(0); }, [&] { return bar->BkGround()->Step(); }, 2},
      {"DefaultLargeImage -2", [&] { store->SetDefaultLargeImage(-2); }, [&] { return store->DefaultLargeImage(); }, -1},
      {"DefaultSmallImage -3", [&] { store->SetDefaultSmallImage(-3); }, [&] { return store->DefaultSmallImage(); }, -1},
      {"Category 5 of 1", [&] { stored->SetCategory(5); }, [&] { return stored->Category(); }, 0},
  };
  for (const TCase& c : cases) {
    c.Set();
    EXPECT_EQ(c.Get(), c.Kept) << c.What;
  }
  bar->SetSpaceHeight(5);
  EXPECT_EQ(bar->SpaceHeight(), 5);
  bar->SetGroupHeightOffSet(9);
  EXPECT_EQ(bar->GroupHeightOffSet(), 9);
}

// Another bar's look is copied, never shared: changing the source afterwards leaves the copy.
TEST_F(SideBarModel, TheLookIsCopiedFromAnotherBar) {
  TdxSideBar* source = AddSideBar("sbSource");
  TdxSideBar* bar = AddSideBar("sbCopy", 200);
  source->BkGround()->SetFillStyle(bfsVert);
  source->BkPicture()->Bitmap()->SetSize(8, 6);
  source->GroupFont()->SetSize(14);
  source->ItemFont()->SetColor(clRed);
  // Each setter copies the source's object into the bar's own instead of sharing it; the changes
  // at 970 and 971 prove this.
  bar->SetBkGround(source->BkGround());
  bar->SetBkPicture(source->BkPicture());
  bar->SetGroupFont(source->GroupFont());
  bar->SetItemFont(source->ItemFont());
  source->BkGround()->SetFillStyle(bfsNone);
  source->GroupFont()->SetSize(9);
  EXPECT_EQ(bar->BkGround()->FillStyle(), bfsVert);
  EXPECT_EQ(bar->BkPicture()->Width(), 8);
  EXPECT_EQ(bar->GroupFont()->Size(), 14);
  EXPECT_EQ(bar->ItemFont()->Color(), clRed);
}

// Categories start as the single "Default". After two Adds, teachers sits in category 2, 教师.
TEST_F(SideBarModel, CategoriesThatHoldItemsCannotGoAndTheRestRenumberTheirItems) {
  TStrings* categories = store->Categories();
  ASSERT_EQ(categories->Text(), "Default\r\n");
  categories->Add("学生");
  categories->Add("教师");
  TdxStoredSideItem* teachers = AddStored("siTeachers", "教师资料");
  teachers->SetCategory(2);

  // The inner try checks the message and rethrows, so EXPECT_THROW still sees the exception type.
  EXPECT_THROW(
      {
        try {
          categories->Delete(2);
        } catch (const EdxSideBarError& e) {
          EXPECT_STREQ(e.what(), "Can't delete the group. It has items.");
          throw;
        }
      },
      EdxSideBarError);
  // The refused Delete left all three categories in place.
  EXPECT_EQ(categories->Count(), 3);
  // Clear is refused while any category still holds an item.
  EXPECT_THROW(categories->Clear(), EdxSideBarError);

  categories->Delete(1);  // empty: the later category moves down
  EXPECT_EQ(teachers->Category(), 1);
  // Inserting at 0 shifts every index up by one: teachers goes from 1 to 2 and stored from 0 to 1.
  categories->Insert(0, "行政");
  EXPECT_EQ(teachers->Category(), 2);
  EXPECT_EQ(stored->Category(), 1);
  // After the exchange the list reads 教师, Default, 行政, so teachers goes from 2 to 0.
  categories->Exchange(0, 2);
  EXPECT_EQ(teachers->Category(), 0);
  categories->Move(0, 2);  // 教师, Default, 行政 -> Default, 行政, 教师: the items keep their names
  EXPECT_EQ(categories->Strings(teachers->Category()), "教师");
  EXPECT_EQ(categories->Strings(stored->Category()), "Default");

  TStringList shorter;
  shorter.Add("一");
  // After the Move, teachers is in category 2. A one-entry list has no index 2 and is refused. The
  // four-entry list keeps index 2, which is 丙.
  EXPECT_THROW(store->SetCategories(&shorter), EdxSideBarError);
  TStringList longer;
  for (const char* name : {"甲", "乙", "丙", "丁"}) longer.Add(name);
  store->SetCategories(&longer);
  EXPECT_EQ(categories->Count(), 4);
  EXPECT_EQ(categories->Strings(teachers->Category()), "丙");

  // With no stored items left, Clear is allowed.
  teachers->Free();
  stored->Free();
  categories->Clear();
  EXPECT_EQ(categories->Text(), "Default\r\n");  // an emptied list gets its default back
}

// A customization window (outside the side bar) hears of each change of a stored item, and of
// the whole list when stored items come and go.
TEST_F(SideBarModel, TheStoreTellsItsCustomizationWindowOfChangedItemsAndOfTheList) {
  // Records every Refresh argument in order. A nullptr entry stands for the whole list.
  struct TRecorder : TdxSideBarStoreCustomizer {
    std::vector<TdxStoredSideItem*> told;
    void Refresh(TdxStoredSideItem* Item) override { told.push_back(Item); }
  } window;
  store->SetCustomizer(&window);
  stored->SetCaption("学生");
  stored->SetCaption("学生");  // unchanged: nothing to tell
  stored->SetEnabled(false);
  // Joining the store tells the list (nullptr). The caption AddStored sets afterwards tells the
  // added item itself. Freeing it tells the list again.
  TdxStoredSideItem* added = AddStored("siTeachers", "教师资料");
  added->Free();
  store->SetCustomizer(nullptr);
  stored->SetHint("closed");
  // The same caption set twice is heard once, and the hint set after the customizer is cleared is
  // not heard at all.
  EXPECT_EQ(window.told, (std::vector<TdxStoredSideItem*>{stored, stored, nullptr, added, nullptr}));
}

// What a form stores of a side bar, its store and stored items reads back into the same tree.
TEST_F(SideBarModel, TheStoredLayoutReadsBackWithItsLinks) {
  // Two 32-pixel images, so that index 1 set at 1055 is a valid large image.
  TImageList* images = AddImages("ilLarge", 32, {clRed, clBlue});
  TdxSideBar* bar = AddSideBar();
  bar->SetStore(store);
  bar->SetLargeImages(images);
  bar->SetCanSelected(true);
  bar->BkGround()->SetFillStyle(bfsVert);
  bar->BkGround()->SetEndColor(static_cast<TColor>(RGB(66, 207, 219)));
  TdxSideGroup* group = AddGroup(bar, "信息栏目", {"学生资料", "教师资料"});
  group->Items()->Add()->SetStoredItem(stored);
  AddGroup(bar, "")->SetIconType(dxsgSmallIcon);
  Item(bar, 0, 1)->SetLargeImage(1);
  // The layout is printed once, and reading it back must print the same text again.
  const String first = PrintLayout(TWriter(Form).WriteRootComponent());
  // Freeing the bar, the stored item, the store and the images before reading means every link
  // must be restored from the layout by name.
  for (const char* name : {"sbInfoList", "siStudents", "Store", "ilLarge"}) Form->FindComponent(name)->Free();

  TReader(Form).ReadRootComponent(ParseLayout(first));
  auto* again = dynamic_cast<TdxSideBar*>(Form->FindComponent("sbInfoList"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(PrintLayout(TWriter(Form).WriteRootComponent()), first);
  EXPECT_EQ(again->ActiveGroupIndex(), 0);
  EXPECT_TRUE(again->CanSelected());
  EXPECT_EQ(again->LargeImages(), Form->FindComponent("ilLarge"));
  ASSERT_EQ(again->Groups()->Count(), 2);
  EXPECT_EQ(again->Groups()->Items(1)->Caption(), "");
  EXPECT_EQ(again->Groups()->Items(1)->IconType(), dxsgSmallIcon);
  EXPECT_EQ(Item(again, 0, 1)->LargeImage(), 1);
  // The third item of group 0 links to the newly read siStudents and shows its caption through
  // IsDefault.
  EXPECT_EQ(Item(again, 0, 2)->StoredItem(), Form->FindComponent("siStudents"));
  EXPECT_EQ(Item(again, 0, 2)->Caption(), "学生资料");
  EXPECT_EQ(again->Store()->StoredItemCount(), 1);
}

}  // namespace
