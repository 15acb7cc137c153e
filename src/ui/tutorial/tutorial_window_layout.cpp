/*
 * Lays out the lesson window: a framed picture above, the text and the OK button below. All the
 * films are built at once on the same spot, and SetOptions later chooses among them.
 */
#include "ui/theme/theme.h"
#include "ui/tutorial/lesson_pictures.h"
#include "ui/tutorial/tutorial_window_ctrl.h"

namespace tarnholt {

using namespace Theme;

TutorialWindowCtrl& TutorialWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<TutorialWindowCtrl>();
    window.waitsForCrate = false;
    const Vec2 picture = LessonPictures::SIZE;
    // The body loses 48 x 84 to the frame, which leaves 488 x 272: just the width of the picture's
    // frame, and 74 below it for the text.
    const Dialog dialog = MakeDialog(window, {picture.x + 56, picture.y + 166}, "Hello Commander");
    window.Title = dialog.title;

    GameObject& frame = AddPanel(dialog.body, "Picture", Top(0, 0, picture.x + 8, picture.y + 8), Material::INSET);
    GameObject& view = AddGroup(frame, "View", Fill(4));
    // Cuts off the landscapes and figures that reach past the scenes.
    view.clipsChildren = true;
    // Added first and never switched off, so it shows whenever no other film covers it.
    LessonPictures::AddBriefing(view);
    window.MoneyResourceThumb = &LessonPictures::AddCourage(view);
    window.DragNDropThumb = &LessonPictures::AddDragAndDrop(view);
    window.RagePointsResourceThumb = &LessonPictures::AddRage(view);
    window.SwipeThumb = &LessonPictures::AddSwipe(view);

    // The 140 on the right keeps the text 10 clear of the button, which is 130 wide.
    window.Description = &AddText(dialog.body, "Description", BottomBand(0, 68, 4, 140), {},
                                  INK_BODY.Sized(19).Tinted(Palette::INK).Left());
    // Close is virtual, so this reaches TutorialWindowCtrl::Close and resumes the battle.
    AddButton(dialog.body, "ContinueButton", BottomRight(0, 9, 130, 50), "OK")
        .OnClick(window, &ClosableWindowCtrl::Close);
    return window;
}

}  // namespace tarnholt
