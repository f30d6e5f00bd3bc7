// The image editor: the indexes of a value, a value painted as its picture (centred, or beside its
// description), the drop-down list's entries, size and choice, the keys in place and stand-alone,
// the search by a description's first letter, and an image list freed before the editor.
#include <gtest/gtest.h>

#include "EditorsTestKit.h"
#include "editors/dxImageEdit.h"
#include "graphics/Gdi.h"
#include "graphics/Graphic.h"
#include "graphics/Metafile.h"
#include "windows/Focus.h"
#include "windows/Window.h"

namespace {

// Pictures of 8 x 6 pixels, each one colour: red, blue, lime.
std::unique_ptr<TImageList> ColourImages(int Height = 6) {
  // The loop's order fixes the indexes the tests rely on: picture 0 is red, 1 is blue and 2 is
  // lime, so a value "1" paints blue and "2" paints lime.
  auto images = std::make_unique<TImageList>(8, Height);
  for (TColor colour : {clRed, clBlue, clLime}) {
    TBitmap bitmap(8, Height);
    bitmap.Canvas()->Brush()->SetColor(colour);
    bitmap.Canvas()->FillRect({0, 0, 8, Height});
    images->Add(&bitmap, nullptr);
  }
  return images;
}

class ImageEditTest : public TEditorsTest {
 protected:
  void SetUp() override {
    TEditorsTest::SetUp();
    // Each test gets a fresh list of the three pictures, held by the fixture for the whole test
    // while the editors made on Form point at it.
    Images = ColourImages();
  }
  // Builds an editor outside any host, parented to Form at (10, 150) and 150 x 24. The first pump
  // lets the messages from filling it be handled before it takes the focus, and the second lets
  // the focus change settle before the test sends keys.
  TdxInplaceImageEdit* StandAlone() {
    auto* edit = new TdxInplaceImageEdit(Form, ImageEditClass(false));
    edit->SetParent(Form);
    edit->SetBounds(10, 150, 150, 24);
    Fill(edit);
    Pump();
    edit->SetFocus();
    Pump();
    return edit;
  }
  void Fill(TdxInplaceImageEdit* Edit) {
    Edit->SetImages(Images.get());
    // Value i pairs with description i by position. There are four values but only three pictures,
    // so value "3" has no picture of its own; two descriptions start with an a in different case,
    // which the letter search uses.
    for (const char* v : {"0", "1", "2", "3"}) Edit->Values()->Add(v);
    for (const char* d : {"Apple", "Banana", "avocado", "Cherry"}) Edit->Descriptions()->Add(d);
  }
  // A value painted in a 60 x 20 rectangle on white.
  struct TPainted {
    TBitmap Bitmap{60, 20};
    std::vector<TMetafileTextRun> Texts;
  };
  // Draws the value twice, once into the bitmap so its pixels can be read, and once into a
  // metafile so the text runs it wrote can be listed. It uses its own values 0 to 2, not the
  // editor's four.
  std::unique_ptr<TPainted> Paint(const String& Value, bool ShowDescription, TStringList* Descriptions) {
    auto painted = std::make_unique<TPainted>();
    TStringList values;
    for (const char* v : {"0", "1", "2"}) values.Add(v);
    // Both draws need the same view data, and each call makes a new brush for the draw it fills.
    auto fill = [&](TdxImageEditViewData& vd) {
      vd.Images = Images.get();
      vd.Values = &values;
      vd.Descriptions = Descriptions;
      vd.ShowDescription = ShowDescription;
      vd.Value = Value;
      vd.Brush = CreateSolidBrush(clWhite);
      vd.Font = Form->Font()->Handle();
      vd.TextColor = ColorToRGB(clBlack);
      vd.Color = ColorToRGB(clWhite);
    };
    TdxImageEditViewData vd;
    fill(vd);
    ImageEditClass().Draw(painted->Bitmap.Canvas()->Handle(), {0, 0, 60, 20}, vd, false);
    TMetafile metafile;
    {
      TMetafileCanvas canvas(&metafile, 60, 20);
      TdxImageEditViewData recorded;
      fill(recorded);
      ImageEditClass().Draw(canvas.Handle(), {0, 0, 60, 20}, recorded, false);
    }
    painted->Texts = metafile.TextRuns();
    return painted;
  }
  // The bounding box of the pixels of Colour.
  static TRect PixelsOf(TBitmap& Bitmap, TColor Colour) {
    // The start box is inverted, so a colour that is absent returns it unchanged. Right and Bottom
    // are exclusive (x + 1, y + 1), so an 8 x 6 picture at (26, 7) gives {26, 7, 34, 13}.
    TRect box{1000, 1000, -1, -1};
    for (int y = 0; y < Bitmap.Height(); ++y)
      for (int x = 0; x < Bitmap.Width(); ++x)
        if (Bitmap.Canvas()->Pixel(x, y) == Colour)
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
  }
  std::unique_ptr<TImageList> Images;
};

// Each case runs GetIndexesByValue with the value lists (0, 1, 2), two descriptions and the image
// indexes "5" and "x", and checks the description index and the image index that come back.
TEST_F(ImageEditTest, AValueGivesItsItemItsDescriptionAndItsPicture) {
  TStringList values, descriptions, indexes;
  for (const char* v : {"0", "1", "2"}) values.Add(v);
  for (const char* d : {"男", "女"}) descriptions.Add(d);
  for (const char* i : {"5", "x"}) indexes.Add(i);
  struct TCase {
    const char* Value;
    bool DefaultImages;
    int Description, Image;
  };
  // With default images, the image is the value's own position: "1" gives image 1, and "2" gives
  // image 2 with description -1 because there are only two descriptions. Without them, "0" takes
  // indexes[0] = 5, "1" takes the unreadable "x" and gives -1, and "2" has no entry and falls back
  // to 2. "9" is not among the values and gives -1 for both.
  const TCase cases[] = {{"1", true, 1, 1},  {"2", true, -1, 2},  {"9", true, -1, -1}, {"0", false, 0, 5},
                         {"1", false, 1, -1}, {"2", false, -1, 2}, {"9", false, -1, -1}};
  for (const TCase& c : cases) {
    // Both outputs start at 7, so every expected -1 shows that the call wrote the output rather
    // than leaving it.
    int description = 7, image = 7;
    TdxImageEditClass::GetIndexesByValue(c.Value, &indexes, &values, &descriptions, c.DefaultImages, description, image);
    EXPECT_EQ(std::pair(description, image), std::pair(c.Description, c.Image)) << c.Value << c.DefaultImages;
  }
}

// A value is found among Values as the list finds a line: without regard to case, unless the list
// is made case-sensitive; the editor steps on from, and its list selects, the item found so.
TEST_F(ImageEditTest, AValueIsFoundAmongTheValuesAsTheListFindsIt) {
  TStringList values;
  for (const char* v : {"male", "Female"}) values.Add(v);
  int description = 7, image = 7;
  TdxImageEditClass::GetIndexesByValue("FEMALE", nullptr, &values, nullptr, true, description, image);
  EXPECT_EQ(image, 1);
  values.SetCaseSensitive(true);
  TdxImageEditClass::GetIndexesByValue("FEMALE", nullptr, &values, nullptr, true, description, image);
  EXPECT_EQ(image, -1);

  // Here the values are replaced by a to d. Text "B" is found case-blind at index 1, so Down steps
  // to "c"; "D" makes the list select index 3.
  TdxInplaceImageEdit* edit = StandAlone();
  edit->Values()->Clear();
  for (const char* v : {"a", "b", "c", "d"}) edit->Values()->Add(v);
  edit->SetText("B");
  Press(VK_DOWN);
  EXPECT_EQ(edit->Text(), "c");
  edit->SetText("D");
  edit->DropDown();
  Pump();
  EXPECT_EQ(edit->PopupList()->ItemIndex(), 3);
  // Closes the list again so that it is not left open when the test ends.
  edit->CloseUp(false);
}

TEST_F(ImageEditTest, AValueIsPaintedAsItsPictureCentredOrBesideItsDescription) {
  TStringList descriptions;
  for (const char* d : {"男", "女"}) descriptions.Add(d);
  std::unique_ptr<TPainted> alone = Paint("1", false, &descriptions);
  // (60 - 8) / 2 = 26 and (20 - 6) / 2 = 7, so the blue picture covers x 26 to 33 and y 7 to 12.
  EXPECT_EQ(PixelsOf(alone->Bitmap, clBlue), (TRect{26, 7, 34, 13})) << "centred both ways";
  EXPECT_TRUE(alone->Texts.empty()) << "the value's text is never shown";

  std::unique_ptr<TPainted> beside = Paint("1", true, &descriptions);
  EXPECT_EQ(PixelsOf(beside->Bitmap, clBlue), (TRect{0, 7, 8, 13})) << "at the left edge, centred in height";
  ASSERT_EQ(beside->Texts.size(), 1u);
  EXPECT_EQ(beside->Texts[0].Text, "女");
  EXPECT_GE(beside->Texts[0].Bounds.Left, 8);

  // Value "2" has a lime picture but no description (there are only two), so the text drawn beside
  // the picture is the value itself.
  std::unique_ptr<TPainted> noDescription = Paint("2", true, &descriptions);
  EXPECT_EQ(PixelsOf(noDescription->Bitmap, clLime).Left, 0);
  ASSERT_EQ(noDescription->Texts.size(), 1u);
  EXPECT_EQ(noDescription->Texts[0].Text, "2") << "the value itself";

  // Value "7" is not among the values, so nothing but white covers the full 60 x 20.
  std::unique_ptr<TPainted> unknown = Paint("7", false, &descriptions);
  EXPECT_EQ(PixelsOf(unknown->Bitmap, clWhite), (TRect{0, 0, 60, 20})) << "no picture: the background only";
}

TEST_F(ImageEditTest, TheListShowsEveryValuesPictureAndDescriptionAndAClickTakesOne) {
  TdxInplaceImageEdit* edit = StandAlone();
  edit->SetText("1");
  edit->SetDefaultImages(false);
  // The indexes for values 0 to 3 are 2, x, -5 and 0. The list is expected to show -2 for the
  // unreadable entry and for the negative one.
  for (const char* i : {"2", "x", "-5", "0"}) edit->ImageIndexes()->Add(i);
  std::vector<String> closed;
  edit->OnCloseUp = [&](TObject*, String& Value, bool&) { closed.push_back(Value); };
  Click(edit, {20, 5});
  Pump();
  TdxPopupImageListBox* list = edit->PopupList();
  ASSERT_TRUE(IsWindowVisible(list->Handle())) << "a click anywhere drops the list down";
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(list->Items()->CommaText(), "Apple,Banana,avocado,Cherry");
  EXPECT_EQ(list->EntryImage(0), 2);
  EXPECT_EQ(list->EntryImage(1), -2);
  EXPECT_EQ(list->EntryImage(2), -2);
  EXPECT_EQ(list->EntryImage(3), 0);
  // The pictures are 6 pixels high, and the test expects the larger of the measured height and 8.
  EXPECT_EQ(list->ItemHeight(), std::max(list->MeasureItem(), 8));
  // Four rows tall, so all four entries show without scrolling.
  EXPECT_EQ(list->ClientHeight(), 4 * list->ItemHeight());
  RenderWindowToPng(list->Handle(), "image-list.png");

  const TRect cherry = list->ItemRect(3);
  Click(list, {cherry.Left + 20, cherry.Top + 2});
  Pump();
  EXPECT_FALSE(IsWindowVisible(list->Handle()));
  EXPECT_EQ(edit->Text(), "3");
  EXPECT_TRUE(edit->GetModified());
  EXPECT_EQ(closed, std::vector<String>{"3"});
  // Cleared because the handler captures the local closed, which ends with this test.
  edit->OnCloseUp = nullptr;
}

TEST_F(ImageEditTest, KeysStepThroughTheValuesAndALetterFindsTheNextDescription) {
  TdxInplaceImageEdit* edit = StandAlone();
  edit->SetText("0");
  struct TStep {
    int Key;
    const char* Value;
  };
  // Starting from "0": Down 1, Right 2, End 3, Down stays at 3 on the last value, Home 0, Left
  // stays at 0 on the first, Next jumps to 3, and Prior jumps back to 0.
  const TStep steps[] = {{VK_DOWN, "1"}, {VK_RIGHT, "2"}, {VK_END, "3"}, {VK_DOWN, "3"},
                         {VK_HOME, "0"}, {VK_LEFT, "0"},  {VK_NEXT, "3"}, {VK_PRIOR, "0"}};
  for (const TStep& s : steps) {
    Press(s.Key);
    EXPECT_EQ(edit->Text(), s.Value) << s.Key;
  }
  struct TLetter {
    const char* Typed;
    const char* Value;
  };
  // From "0", "a" moves to the next description starting with a, which is avocado (value 2). "A"
  // then wraps round to Apple (0), "c" finds Cherry (3), "z" matches nothing and leaves 3, and "b"
  // finds Banana (1).
  const TLetter letters[] = {{"a", "2"}, {"A", "0"}, {"c", "3"}, {"z", "3"}, {"b", "1"}};
  for (const TLetter& l : letters) {
    TypeText(l.Typed);
    Pump();
    EXPECT_EQ(edit->Text(), l.Value) << l.Typed;
  }
  edit->SetReadOnly(true);
  Press(VK_DOWN);
  // The last letter left "1", and in read-only mode Down does not move it.
  EXPECT_EQ(edit->Text(), "1") << "read-only";
}

TEST_F(ImageEditTest, InPlaceTheArrowsMoveBetweenCellsUnlessIncremental) {
  Host->CanModifyAnswer = true;
  Host->ValidCharAnswer = true;
  Host->EditorClass = &ImageEditClass();
  auto* edit = static_cast<TdxInplaceImageEdit*>(ImageEditClass().CreateEditor(Host));
  Fill(edit);
  Host->Editor = edit;
  Host->StartEdit({20, 20, 160, 40}, "1");
  Pump();
  Press(VK_LEFT);
  Press(VK_RIGHT);
  Press(VK_DOWN);
  // Before incremental mode, Left and Right go to the host as moves to an adjacent cell (true,
  // then false). Down is handed to the host as a key, and the value stays "1".
  EXPECT_EQ(Host->AdjacentMoves, (std::vector<bool>{true, false}));
  EXPECT_EQ(Host->HostKeys, std::vector<WORD>{VK_DOWN});
  EXPECT_EQ(edit->Text(), "1");
  edit->SetIncremental(true);
  Press(VK_RIGHT);
  Press(VK_DOWN);
  // Once incremental, Right steps 1 to 2 and Down steps 2 to 3, and the host records no further
  // moves.
  EXPECT_EQ(edit->Text(), "3");
  EXPECT_EQ(Host->AdjacentMoves.size(), 2u);

  std::unique_ptr<TdxEditViewData> vd = edit->CreateViewData(true);
  EXPECT_FALSE(vd->Focused) << "an editor in place never looks focused";
  // Pictures 40 pixels high push the edit height past the font's line height to 40.
  std::unique_ptr<TImageList> tall = ColourImages(40);
  static_cast<TdxImageEditViewData&>(*vd).Images = tall.get();
  EXPECT_EQ(ImageEditClass().GetEditHeight(*vd), 40) << "at least the pictures' height";
}

TEST_F(ImageEditTest, AFreedImageListIsForgotten) {
  TdxInplaceImageEdit* edit = StandAlone();
  // The list is owned by Form and is set as both lists. Freeing it must clear both pointers, so
  // that the drop-down made afterwards gets no list either.
  auto* large = new TImageList(Form);
  edit->SetLargeImages(large);
  edit->SetImages(large);
  large->Free();
  EXPECT_EQ(edit->LargeImages(), nullptr);
  EXPECT_EQ(edit->Images(), nullptr);
  edit->DropDown();
  Pump();
  EXPECT_EQ(edit->PopupList()->Images(), nullptr);
}

}  // namespace
