#pragma once
// Every control that dialog templates name, for code that uses many of them.
// Each family has a header of its own:
//
//   control.h             Control, the base of them all: id, text, mnemonic,
//                         the sink its notifications go to; ControlSink,
//                         PictureSource, ResourcePictures, ControlOf
//   button_controls.h     the controls that are clicked: PictureButton
//                         (BorBtn), PushButton, CheckControl (check boxes
//                         and radio buttons)
//   static_controls.h     the controls that only show: StaticControl,
//                         ShadeControl (BorShade), GroupBox
//   edit_controls.h       EditControl, MultiLineEditControl
//   list_controls.h       the controls with items: ItemListControl and
//                         ComboControl, SimpleComboControl, ListBoxControl
//   scroll_bar_control.h  ScrollBarControl
//   control_factory.h     CreateControl, the control a template entry names

#include "platform/gui/button_controls.h"
#include "platform/gui/control.h"
#include "platform/gui/control_factory.h"
#include "platform/gui/edit_controls.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/static_controls.h"
