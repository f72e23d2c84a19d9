/*
 * Base for widget tests: builds objects under a canvas from YAML, then finds them by path and
 * compares their screen rectangles.
 */
#pragma once

#include <string>

#include "engine/widgets/rect_transform.h"
#include "support/engine_test.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"

namespace hedgelight {

class WidgetTest : public EngineTest {
 protected:
  /// Puts a YAML list of objects, which must be indented, under a canvas and steps a frame.
  void Show(const std::string& children) {
    // `children` has to begin with a newline, as a raw string opened on its own line does, to end
    // the `children:` line.
    Build("- name: Canvas\n  components: {Canvas: {}}\n  children:" + children);
    Step();
  }

  static RectTransform& RectOf(std::string_view path) { return RectTransform::Of(Find(path)); }

  // Allows a hundredth of a pixel for rounding, and on failure tells where the widget really is.
  static testing::AssertionResult LiesAt(std::string_view path, const Rect& expected) {
    const Rect actual = RectOf(path).screenRect();
    if (Vector2::Distance(actual.min(), expected.min()) < 0.01f &&
        Vector2::Distance(actual.size(), expected.size()) < 0.01f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << path << " is at " << ToString(actual.min()) << ", size " << ToString(actual.size());
  }
};

}  // namespace hedgelight
