// The "ui" module's enumeration handles (included by Ui.i, after every header it wraps): one
// read-only variable per enumeration, named like it in capitals, its values in declaration
// order without the closing count. Nested enumerations are named Class_NAME, as static
// members are. UiModuleTest checks that every enumeration of the wrapped headers has one.

KOVA_ENUM_HANDLE(ui::FocusTraversalDirection, FOCUS_TRAVERSAL_DIRECTION,
                 ui::FOCUS_TRAVERSAL_DIRECTION_BACKWARD, ui::FOCUS_TRAVERSAL_DIRECTION_FORWARD)
KOVA_ENUM_HANDLE(ui::HorizontalAlignment, HORIZONTAL_ALIGNMENT, ui::ALIGN_HORIZONTAL_CENTER,
                 ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_HORIZONTAL_RIGHT)
KOVA_ENUM_HANDLE(ui::VerticalAlignment, VERTICAL_ALIGNMENT, ui::ALIGN_VERTICAL_BOTTOM,
                 ui::ALIGN_VERTICAL_CENTER, ui::ALIGN_VERTICAL_TOP)
KOVA_ENUM_HANDLE(ui::Orientation, ORIENTATION, ui::ORIENT_HORIZONTAL, ui::ORIENT_VERTICAL)
KOVA_ENUM_HANDLE(ui::AffineTransformType, AFFINE_TRANSFORM_TYPE, ui::AFFINE_TRANSFORM_TYPE_FLIP,
                 ui::AFFINE_TRANSFORM_TYPE_GENERAL_ROTATION, ui::AFFINE_TRANSFORM_TYPE_GENERAL_SCALE,
                 ui::AFFINE_TRANSFORM_TYPE_GENERAL_TRANSFORM, ui::AFFINE_TRANSFORM_TYPE_IDENTITY,
                 ui::AFFINE_TRANSFORM_TYPE_MASK_ROTATION, ui::AFFINE_TRANSFORM_TYPE_MASK_SCALE,
                 ui::AFFINE_TRANSFORM_TYPE_QUADRANT_ROTATION, ui::AFFINE_TRANSFORM_TYPE_TRANSLATION,
                 ui::AFFINE_TRANSFORM_TYPE_UNIFORM_SCALE)
KOVA_ENUM_HANDLE(ui::Axis, AXIS, ui::AXIS_X, ui::AXIS_Y)
KOVA_ENUM_HANDLE(ui::Bias, BIAS, ui::BIAS_BACKWARD, ui::BIAS_FORWARD)
KOVA_ENUM_HANDLE(ui::BlendFactor, BLEND_FACTOR, ui::BLEND_FACTOR_ONE,
                 ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA, ui::BLEND_FACTOR_SRC_ALPHA,
                 ui::BLEND_FACTOR_ZERO)
KOVA_ENUM_HANDLE(ui::BufferedImageType, BUFFERED_IMAGE_TYPE, ui::BUFFERED_IMAGE_TYPE_INT_RGB,
                 ui::BUFFERED_IMAGE_TYPE_INT_RGBA)
KOVA_ENUM_HANDLE(ui::FontStyle, FONT_STYLE, ui::FONT_STYLE_PLAIN, ui::FONT_STYLE_BOLD,
                 ui::FONT_STYLE_ITALIC, ui::FONT_STYLE_UNDERLINE)
KOVA_ENUM_HANDLE(ui::ActionEventType, ACTION_EVENT_TYPE, ui::ACTION_EVENT, ui::ACTION_EVENT__first,
                 ui::ACTION_EVENT__last)
KOVA_ENUM_HANDLE(ui::AdjustmentEventType, ADJUSTMENT_EVENT_TYPE,
                 ui::ADJUSTMENT_EVENT_TYPE_VALUE_CHANGED, ui::ADJUSTMENT_EVENT__first,
                 ui::ADJUSTMENT_EVENT__last)
KOVA_ENUM_HANDLE(ui::ChangeEventType, CHANGE_EVENT_TYPE, ui::CHANGE_EVENT, ui::CHANGE_EVENT__first,
                 ui::CHANGE_EVENT__last)
KOVA_ENUM_HANDLE(ui::ComponentEventType, COMPONENT_EVENT_TYPE, ui::COMPONENT_EVENT_TYPE_HIDDEN,
                 ui::COMPONENT_EVENT_TYPE_MOVED, ui::COMPONENT_EVENT_TYPE_RESIZED,
                 ui::COMPONENT_EVENT_TYPE_SHOWN, ui::COMPONENT_EVENT__first,
                 ui::COMPONENT_EVENT__last)
KOVA_ENUM_HANDLE(ui::FocusEventType, FOCUS_EVENT_TYPE, ui::FOCUS_EVENT_TYPE_GAINED,
                 ui::FOCUS_EVENT_TYPE_LOST, ui::FOCUS_EVENT__first, ui::FOCUS_EVENT__last)
KOVA_ENUM_HANDLE(ui::ItemEventType, ITEM_EVENT_TYPE, ui::ITEM_EVENT_TYPE_DESELECTED,
                 ui::ITEM_EVENT_TYPE_SELECTED, ui::ITEM_EVENT__first, ui::ITEM_EVENT__last)
KOVA_ENUM_HANDLE(ui::ListDataEventType, LIST_DATA_EVENT_TYPE,
                 ui::LIST_DATA_EVENT_TYPE_CONTENTS_CHANGED, ui::LIST_DATA_EVENT_TYPE_INTERVAL_ADDED,
                 ui::LIST_DATA_EVENT_TYPE_INTERVAL_REMOVED, ui::LIST_DATA_EVENT__first,
                 ui::LIST_DATA_EVENT__last)
KOVA_ENUM_HANDLE(ui::ListSelectionEventType, LIST_SELECTION_EVENT_TYPE, ui::LIST_SELECTION_EVENT,
                 ui::LIST_SELECTION_EVENT__first, ui::LIST_SELECTION_EVENT__last)
KOVA_ENUM_HANDLE(ui::KeyEventType, KEY_EVENT_TYPE, ui::KEY_EVENT_TYPE_PRESSED,
                 ui::KEY_EVENT_TYPE_RELEASED, ui::KEY_EVENT_TYPE_TYPED, ui::KEY_EVENT__first,
                 ui::KEY_EVENT__last)
KOVA_ENUM_HANDLE(ui::MouseEventType, MOUSE_EVENT_TYPE, ui::MOUSE_EVENT_TYPE_CLICKED,
                 ui::MOUSE_EVENT_TYPE_DRAGGED, ui::MOUSE_EVENT_TYPE_ENTERED,
                 ui::MOUSE_EVENT_TYPE_EXITED, ui::MOUSE_EVENT_TYPE_MOVED,
                 ui::MOUSE_EVENT_TYPE_PRESSED, ui::MOUSE_EVENT_TYPE_RELEASED,
                 ui::MOUSE_EVENT_TYPE_WHEEL, ui::MOUSE_EVENT__first, ui::MOUSE_EVENT__last)
KOVA_ENUM_HANDLE(ui::PropertyChangeEventType, PROPERTY_CHANGE_EVENT_TYPE, ui::PROPERTY_CHANGE_EVENT,
                 ui::PROPERTY_CHANGE_EVENT__first, ui::PROPERTY_CHANGE_EVENT__last)
KOVA_ENUM_HANDLE(ui::WindowEventType, WINDOW_EVENT_TYPE, ui::WINDOW_EVENT_TYPE_ACTIVATED,
                 ui::WINDOW_EVENT_TYPE_CLOSED, ui::WINDOW_EVENT_TYPE_CLOSING,
                 ui::WINDOW_EVENT_TYPE_DEACTIVATED, ui::WINDOW_EVENT_TYPE_DEICONIFIED,
                 ui::WINDOW_EVENT_TYPE_GAINED_FOCUS, ui::WINDOW_EVENT_TYPE_ICONIFIED,
                 ui::WINDOW_EVENT_TYPE_LOST_FOCUS, ui::WINDOW_EVENT_TYPE_OPENED,
                 ui::WINDOW_EVENT_TYPE_STATE_CHANGED, ui::WINDOW_EVENT__first,
                 ui::WINDOW_EVENT__last)
KOVA_ENUM_HANDLE(ui::EventModifier, EVENT_MODIFIER, ui::EVENT_MODIFIER_ALT,
                 ui::EVENT_MODIFIER_BUTTON1, ui::EVENT_MODIFIER_BUTTON2, ui::EVENT_MODIFIER_BUTTON3,
                 ui::EVENT_MODIFIER_CONTROL, ui::EVENT_MODIFIER_META, ui::EVENT_MODIFIER_SHIFT)
KOVA_ENUM_HANDLE(ui::AdjustmentType, ADJUSTMENT_TYPE, ui::ADJUSTMENT_TYPE_BLOCK_DECREMENT,
                 ui::ADJUSTMENT_TYPE_BLOCK_INCREMENT, ui::ADJUSTMENT_TYPE_TRACK,
                 ui::ADJUSTMENT_TYPE_UNIT_DECREMENT, ui::ADJUSTMENT_TYPE_UNIT_INCREMENT)
KOVA_ENUM_HANDLE(ui::KeyEvent::KeyCode, KeyEvent_KEY_CODE, ui::KeyEvent::KEY_A, ui::KeyEvent::KEY_S,
                 ui::KeyEvent::KEY_D, ui::KeyEvent::KEY_F, ui::KeyEvent::KEY_H, ui::KeyEvent::KEY_G,
                 ui::KeyEvent::KEY_Z, ui::KeyEvent::KEY_X, ui::KeyEvent::KEY_C, ui::KeyEvent::KEY_V,
                 ui::KeyEvent::KEY_B, ui::KeyEvent::KEY_Q, ui::KeyEvent::KEY_W, ui::KeyEvent::KEY_E,
                 ui::KeyEvent::KEY_R, ui::KeyEvent::KEY_Y, ui::KeyEvent::KEY_T, ui::KeyEvent::KEY_1,
                 ui::KeyEvent::KEY_2, ui::KeyEvent::KEY_3, ui::KeyEvent::KEY_4, ui::KeyEvent::KEY_6,
                 ui::KeyEvent::KEY_5, ui::KeyEvent::KEY_EQUAL, ui::KeyEvent::KEY_9,
                 ui::KeyEvent::KEY_7, ui::KeyEvent::KEY_MINUS, ui::KeyEvent::KEY_8,
                 ui::KeyEvent::KEY_0, ui::KeyEvent::KEY_RIGHT_BRACKET, ui::KeyEvent::KEY_O,
                 ui::KeyEvent::KEY_U, ui::KeyEvent::KEY_LEFT_BRACKET, ui::KeyEvent::KEY_I,
                 ui::KeyEvent::KEY_P, ui::KeyEvent::KEY_RETURN, ui::KeyEvent::KEY_L,
                 ui::KeyEvent::KEY_J, ui::KeyEvent::KEY_QUOTE, ui::KeyEvent::KEY_K,
                 ui::KeyEvent::KEY_SEMICOLON, ui::KeyEvent::KEY_BACKWARD_SLASH,
                 ui::KeyEvent::KEY_COMMA, ui::KeyEvent::KEY_FORWARD_SLASH, ui::KeyEvent::KEY_N,
                 ui::KeyEvent::KEY_M, ui::KeyEvent::KEY_PERIOD, ui::KeyEvent::KEY_TAB,
                 ui::KeyEvent::KEY_SPACE, ui::KeyEvent::KEY_GRAVE, ui::KeyEvent::KEY_BACKSPACE,
                 ui::KeyEvent::KEY_ESCAPE, ui::KeyEvent::KEY_APPLE, ui::KeyEvent::KEY_LEFT_SHIFT,
                 ui::KeyEvent::KEY_CAPS_LOCK, ui::KeyEvent::KEY_LEFT_ALT,
                 ui::KeyEvent::KEY_LEFT_CONTROL, ui::KeyEvent::KEY_RIGHT_SHIFT,
                 ui::KeyEvent::KEY_RIGHT_ALT, ui::KeyEvent::KEY_RIGHT_CONTROL,
                 ui::KeyEvent::KEY_NUM_LOCK, ui::KeyEvent::KEY_F5, ui::KeyEvent::KEY_F6,
                 ui::KeyEvent::KEY_F7, ui::KeyEvent::KEY_F3, ui::KeyEvent::KEY_F8,
                 ui::KeyEvent::KEY_F9, ui::KeyEvent::KEY_F11, ui::KeyEvent::KEY_F13,
                 ui::KeyEvent::KEY_F16, ui::KeyEvent::KEY_F14, ui::KeyEvent::KEY_F10,
                 ui::KeyEvent::KEY_F12, ui::KeyEvent::KEY_F15, ui::KeyEvent::KEY_INSERT,
                 ui::KeyEvent::KEY_HOME, ui::KeyEvent::KEY_PAGE_UP, ui::KeyEvent::KEY_DELETE,
                 ui::KeyEvent::KEY_F4, ui::KeyEvent::KEY_END, ui::KeyEvent::KEY_F2,
                 ui::KeyEvent::KEY_PAGE_DOWN, ui::KeyEvent::KEY_F1, ui::KeyEvent::KEY_LEFT,
                 ui::KeyEvent::KEY_RIGHT, ui::KeyEvent::KEY_DOWN, ui::KeyEvent::KEY_UP,
                 ui::KeyEvent::KEY_SCROLL)
KOVA_ENUM_HANDLE(ui::MouseButton, MOUSE_BUTTON, ui::MOUSE_BUTTON_NONE, ui::MOUSE_BUTTON1,
                 ui::MOUSE_BUTTON2, ui::MOUSE_BUTTON3)
KOVA_ENUM_HANDLE(ui::ScrollType, SCROLL_TYPE, ui::SCROLL_TYPE_BLOCK, ui::SCROLL_TYPE_WHEEL)
KOVA_ENUM_HANDLE(ui::EventMask, EVENT_MASK, ui::EVENT_MASK_FOCUS, ui::EVENT_MASK_KEY,
                 ui::EVENT_MASK_MOUSE, ui::EVENT_MASK_MOUSE_WHEEL)
KOVA_ENUM_HANDLE(ui::BorderLayoutLocation, BORDER_LAYOUT_LOCATION, ui::BORDER_LAYOUT_LOCATION_CENTER,
                 ui::BORDER_LAYOUT_LOCATION_EAST, ui::BORDER_LAYOUT_LOCATION_NORTH,
                 ui::BORDER_LAYOUT_LOCATION_SOUTH, ui::BORDER_LAYOUT_LOCATION_WEST)
KOVA_ENUM_HANDLE(ui::FileDialogMode, FILE_DIALOG_MODE, ui::FILE_DIALOG_OPEN, ui::FILE_DIALOG_SAVE)
KOVA_ENUM_HANDLE(ui::ListSelectionMode, LIST_SELECTION_MODE,
                 ui::LIST_SELECTION_MODE_MULTIPLE_INTERVAL, ui::LIST_SELECTION_MODE_SINGLE,
                 ui::LIST_SELECTION_MODE_SINGLE_INTERVAL)
KOVA_ENUM_HANDLE(ui::NativePeerType, NATIVE_PEER_TYPE, ui::NATIVE_PEER_TYPE_HIVIEW,
                 ui::NATIVE_PEER_TYPE_HWND, ui::NATIVE_PEER_TYPE_NSVIEW, ui::NATIVE_PEER_TYPE_X11)
KOVA_ENUM_HANDLE(ui::MessageType, MESSAGE_TYPE, ui::MESSAGE_TYPE_ERROR, ui::MESSAGE_TYPE_INFORMATION,
                 ui::MESSAGE_TYPE_PLAIN, ui::MESSAGE_TYPE_QUESTION, ui::MESSAGE_TYPE_WARNING)
KOVA_ENUM_HANDLE(ui::OptionType, OPTION_TYPE, ui::OPTION_TYPE_DEFAULT, ui::OPTION_TYPE_OK_CANCEL,
                 ui::OPTION_TYPE_YES_NO, ui::OPTION_TYPE_YES_NO_CANCEL)
KOVA_ENUM_HANDLE(ui::OptionResult, OPTION_RESULT, ui::OPTION_RESULT_CANCEL, ui::OPTION_RESULT_NO,
                 ui::OPTION_RESULT_OK, ui::OPTION_RESULT_UNINITIALIZED, ui::OPTION_RESULT_YES)
KOVA_ENUM_HANDLE(ui::ScrollDirection, SCROLL_DIRECTION, ui::SCROLL_DIRECTION_DOWN,
                 ui::SCROLL_DIRECTION_UP)
KOVA_ENUM_HANDLE(ui::ScrollBarPolicy, SCROLL_BAR_POLICY, ui::SCROLL_BAR_POLICY_ALWAYS,
                 ui::SCROLL_BAR_POLICY_AS_NEEDED, ui::SCROLL_BAR_POLICY_NEVER)
KOVA_ENUM_HANDLE(ui::ScrollPaneCorner, SCROLL_PANE_CORNER, ui::SCROLL_PANE_CORNER_TOP_LEFT,
                 ui::SCROLL_PANE_CORNER_TOP_RIGHT, ui::SCROLL_PANE_CORNER_BOTTOM_RIGHT,
                 ui::SCROLL_PANE_CORNER_BOTTOM_LEFT)
KOVA_ENUM_HANDLE(ui::ScrollPaneLayoutLocation, SCROLL_PANE_LAYOUT_LOCATION,
                 ui::SCROLL_PANE_LAYOUT_LOCATION_CENTER, ui::SCROLL_PANE_LAYOUT_LOCATION_EAST,
                 ui::SCROLL_PANE_LAYOUT_LOCATION_NORTH, ui::SCROLL_PANE_LAYOUT_LOCATION_NORTH_EAST,
                 ui::SCROLL_PANE_LAYOUT_LOCATION_NORTH_WEST, ui::SCROLL_PANE_LAYOUT_LOCATION_SOUTH,
                 ui::SCROLL_PANE_LAYOUT_LOCATION_SOUTH_EAST,
                 ui::SCROLL_PANE_LAYOUT_LOCATION_SOUTH_WEST, ui::SCROLL_PANE_LAYOUT_LOCATION_WEST)
KOVA_ENUM_HANDLE(ui::TabLayout, TAB_LAYOUT, ui::TAB_LAYOUT_SCROLL, ui::TAB_LAYOUT_WRAP)
KOVA_ENUM_HANDLE(ui::TabPlacement, TAB_PLACEMENT, ui::TAB_PLACEMENT_BOTTOM, ui::TAB_PLACEMENT_LEFT,
                 ui::TAB_PLACEMENT_RIGHT, ui::TAB_PLACEMENT_TOP)
KOVA_ENUM_HANDLE(ui::Easing, EASING, ui::EASING_BACK_IN, ui::EASING_BACK_IN_OUT, ui::EASING_BACK_OUT,
                 ui::EASING_BOUNCE_IN, ui::EASING_BOUNCE_IN_OUT, ui::EASING_BOUNCE_OUT,
                 ui::EASING_CIRCLE_IN, ui::EASING_CIRCLE_IN_OUT, ui::EASING_CIRCLE_OUT,
                 ui::EASING_CUBIC_IN, ui::EASING_CUBIC_IN_OUT, ui::EASING_CUBIC_OUT,
                 ui::EASING_ELASTIC_IN, ui::EASING_ELASTIC_IN_OUT, ui::EASING_ELASTIC_OUT,
                 ui::EASING_EXPONENTIAL_IN, ui::EASING_EXPONENTIAL_IN_OUT,
                 ui::EASING_EXPONENTIAL_OUT, ui::EASING_LINEAR, ui::EASING_NONE, ui::EASING_QUAD_IN,
                 ui::EASING_QUAD_IN_OUT, ui::EASING_QUAD_OUT)
KOVA_ENUM_HANDLE(ui::TransitionType, TRANSITION_TYPE, ui::TRANSITION_TYPE_BACKGROUND_COLOR,
                 ui::TRANSITION_TYPE_LOCATION)
KOVA_ENUM_HANDLE(ui::LookAndFeelColor, LOOK_AND_FEEL_COLOR,
                 ui::LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND,
                 ui::LOOK_AND_FEEL_COLOR_CHECK_BOX_DISABLED_FACE,
                 ui::LOOK_AND_FEEL_COLOR_CHECK_BOX_SELECTED_FACE,
                 ui::LOOK_AND_FEEL_COLOR_BUTTON_BORDER,
                 ui::LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER, ui::LOOK_AND_FEEL_COLOR_BACKGROUND,
                 ui::LOOK_AND_FEEL_COLOR_FOREGROUND, ui::LOOK_AND_FEEL_COLOR_DISABLED_TEXT,
                 ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_BACKGROUND,
                 ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_FRAME, ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_SHADOW,
                 ui::LOOK_AND_FEEL_COLOR_TEXT, ui::LOOK_AND_FEEL_COLOR_SELECTION,
                 ui::LOOK_AND_FEEL_COLOR_TOOL_TIP_BACKGROUND, ui::LOOK_AND_FEEL_COLOR_TOOL_TIP_TEXT)
KOVA_ENUM_HANDLE(ui::DeferredGraphics::CommandKind, DeferredGraphics_COMMAND_KIND,
                 ui::DeferredGraphics::COMMAND_DRAW_ARC, ui::DeferredGraphics::COMMAND_DRAW_IMAGE,
                 ui::DeferredGraphics::COMMAND_DRAW_LINEF,
                 ui::DeferredGraphics::COMMAND_DRAW_POLYGONF,
                 ui::DeferredGraphics::COMMAND_DRAW_POLYGONI,
                 ui::DeferredGraphics::COMMAND_DRAW_POLYLINEF,
                 ui::DeferredGraphics::COMMAND_DRAW_POLYLINEI,
                 ui::DeferredGraphics::COMMAND_DRAW_RECT,
                 ui::DeferredGraphics::COMMAND_DRAW_ROUND_RECT,
                 ui::DeferredGraphics::COMMAND_DRAW_STRINGF, ui::DeferredGraphics::COMMAND_FILL_ARC,
                 ui::DeferredGraphics::COMMAND_FILL_POLYGONF,
                 ui::DeferredGraphics::COMMAND_FILL_POLYGONI,
                 ui::DeferredGraphics::COMMAND_FILL_RECT,
                 ui::DeferredGraphics::COMMAND_FILL_ROUND_RECT,
                 ui::DeferredGraphics::COMMAND_SET_BLEND_FACTORS,
                 ui::DeferredGraphics::COMMAND_SET_CLIP,
                 ui::DeferredGraphics::COMMAND_SET_CLIP_ENABLED,
                 ui::DeferredGraphics::COMMAND_SET_COLOR_MASK,
                 ui::DeferredGraphics::COMMAND_SET_COLOR_MODULATE_ENABLED,
                 ui::DeferredGraphics::COMMAND_SET_FONT,
                 ui::DeferredGraphics::COMMAND_SET_LINE_SMOOTHING_ENABLED,
                 ui::DeferredGraphics::COMMAND_SET_LINE_WIDTH,
                 ui::DeferredGraphics::COMMAND_SET_PAINT_PATTERN,
                 ui::DeferredGraphics::COMMAND_SET_TRANSFORM)
KOVA_ENUM_HANDLE(ui::ColorSpaceType, COLOR_SPACE_TYPE, ui::COLOR_SPACE_TYPE_CIEXYZ,
                 ui::COLOR_SPACE_TYPE_GRAY, ui::COLOR_SPACE_TYPE_LINEAR_RGB,
                 ui::COLOR_SPACE_TYPE_PYCC, ui::COLOR_SPACE_TYPE_SRGB)
KOVA_ENUM_HANDLE(ui::ColorSpaceGroup, COLOR_SPACE_GROUP, ui::COLOR_SPACE_GROUP_CMY,
                 ui::COLOR_SPACE_GROUP_CMYK, ui::COLOR_SPACE_GROUP_GENERIC2,
                 ui::COLOR_SPACE_GROUP_GENERIC3, ui::COLOR_SPACE_GROUP_GENERIC4,
                 ui::COLOR_SPACE_GROUP_GENERIC5, ui::COLOR_SPACE_GROUP_GENERIC6,
                 ui::COLOR_SPACE_GROUP_GENERIC7, ui::COLOR_SPACE_GROUP_GENERIC8,
                 ui::COLOR_SPACE_GROUP_GENERIC9, ui::COLOR_SPACE_GROUP_GENERIC10,
                 ui::COLOR_SPACE_GROUP_GENERIC11, ui::COLOR_SPACE_GROUP_GENERIC12,
                 ui::COLOR_SPACE_GROUP_GENERIC13, ui::COLOR_SPACE_GROUP_GENERIC14,
                 ui::COLOR_SPACE_GROUP_GENERIC15, ui::COLOR_SPACE_GROUP_GRAY,
                 ui::COLOR_SPACE_GROUP_HLS, ui::COLOR_SPACE_GROUP_HSV, ui::COLOR_SPACE_GROUP_LAB,
                 ui::COLOR_SPACE_GROUP_LUV, ui::COLOR_SPACE_GROUP_RGB, ui::COLOR_SPACE_GROUP_XYZ,
                 ui::COLOR_SPACE_GROUP_YCBCR, ui::COLOR_SPACE_GROUP_YXY)
KOVA_ENUM_HANDLE(ui::ColorModelStorage, COLOR_MODEL_STORAGE, ui::COLOR_MODEL_STORAGE_BYTE,
                 ui::COLOR_MODEL_STORAGE_FLOAT, ui::COLOR_MODEL_STORAGE_INT,
                 ui::COLOR_MODEL_STORAGE_SHORT, ui::COLOR_MODEL_STORAGE_UNSIGNED_BYTE,
                 ui::COLOR_MODEL_STORAGE_UNSIGNED_INT, ui::COLOR_MODEL_STORAGE_UNSIGNED_SHORT)
KOVA_ENUM_HANDLE(ui::ImageStatus, IMAGE_STATUS, ui::IMAGE_STATUS_ABORTED, ui::IMAGE_STATUS_DONE,
                 ui::IMAGE_STATUS_ERROR)
KOVA_ENUM_HANDLE(ui::ImageHint, IMAGE_HINT, ui::IMAGE_HINT_RANDOM, ui::IMAGE_HINT_SCANLINES,
                 ui::IMAGE_HINT_SINGLE_PASS, ui::IMAGE_HINT_TOPDOWNLEFTRIGHT)
KOVA_ENUM_HANDLE(ui::ImageUpdateType, IMAGE_UPDATE_TYPE, ui::IMAGE_UPDATE_TYPE_DIMENSIONS,
                 ui::IMAGE_UPDATE_TYPE_PIXELS)
