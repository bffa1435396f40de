/*
 * Sends pointer strokes to a box in front of the main camera and compares the signals it raises,
 * joined into one string, with the expected order. A UI panel that takes raycasts covers part of
 * the screen, so strokes can start on the box, on empty sky or on the panel. The same handler
 * serves every case, so the string is emptied before each one.
 */
#include "core/touch/touch_handler.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using Touch = test::EngineTest;

TEST_F(Touch, GesturesGiveTheirSignals) {
  content.Write("scenes/Test.json", R"([{"tag": "MainCamera", "position": [0, 0, -5], "Camera": {}},
      {"BoxCollider": {}, "TouchHandler": {}},
      {"Canvas": {}, "children": [{"UiRect": {"size": [200, 40], "position": [0, 80]}, "Image": {"raycastTarget": true}}]}])");
  Scene::Current().Load("Test");
  TouchHandler& touch = *Scene::Find<TouchHandler>();
  std::string signals;
  touch.onTouchBegan.Add(touch, [&](const auto&) { signals += "began "; });
  touch.onTouchMoved.Add(touch, [&](const auto&) { signals += "moved "; });
  touch.onTouchEnded.Add(touch, [&](const auto&) { signals += "ended "; });
  touch.onClick.Add(touch, [&](const auto&) { signals += "click "; });
  touch.clickEvent.Add(touch, [&] { signals += "event"; });

  // Pointer y runs against canvas y: the panel sits at +80 in the canvas but is hit at 420, which
  // is less than the 480 of the box.
  const Vec2 box{270, 480}, nudged{271, 480}, sky{20, 20}, panel{270, 420};
  const struct {
    std::vector<Vec2> stroke;
    std::string expected;
    bool isFree = false, isInOneFrame = false;
  } cases[] = {{{box}, "began ended click event"},
               {{box, nudged, box}, "began moved ended "},
               {{box}, "began ended click event", false, true},
               {{box, sky}, "began moved ended "},
               {{sky, box}, ""},
               {{box, panel}, "began ended "},
               {{panel, box}, ""},
               {{sky}, "began ended click event", true},
               {{panel}, "", true}};
  for (const auto& row : cases) {
    using enum platform::PointerEvent::Kind;
    signals.clear();
    touch.freeTouch = row.isFree;
    for (const Vec2& point : row.stroke) {
      // The address tells the first point from later ones with equal values, so the loop has to go
      // by reference. The stroke box, nudged, box sends Press, Move, Move; coming back to the
      // start gives no second "moved", yet the click is lost.
      Send(platform::PointerEvent{&point == row.stroke.data() ? Press : Move, point});
      if (!row.isInOneFrame) Step(2);
    }
    Send(platform::PointerEvent{Release, row.stroke.back()});
    Step(2);
    EXPECT_EQ(signals, row.expected) << "case " << &row - cases;
  }

  // Listening to the mouse, a pointer that is held away from its start moves in every frame.
  signals.clear();
  // With the handler off, the calls to ListenMouse below are what drives it, once per frame after
  // the event has been stepped in.
  touch.SetEnabled(false);
  using enum platform::PointerEvent::Kind;
  for (const platform::PointerEvent& event :
       {platform::PointerEvent{Press, box}, {Move, nudged}, {Move, nudged}, {Release, nudged}}) {
    Send(event);
    Step();
    touch.ListenMouse();
  }
  EXPECT_EQ(signals, "began moved moved ended ");
}

}  // namespace
}  // namespace edgewise
