// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Forms and controls: thin Qt widgets around the state the game relies on. Coordinates are pixels
// of the control's parent (position) or of the control itself (mouse events, drawing). This header
// gathers every control, for the windows that use many of them.
#pragma once
#include "platform/controls/Accessible.h"
#include "platform/controls/Control.h"
#include "platform/controls/DirList.h"
#include "platform/controls/Drawing.h"
#include "platform/controls/DriveList.h"
#include "platform/controls/Events.h"
#include "platform/controls/FileList.h"
#include "platform/controls/FocusAnnounce.h"
#include "platform/controls/FocusFrame.h"
#include "platform/controls/Form.h"
#include "platform/controls/Help.h"
#include "platform/controls/HelpViewer.h"
#include "platform/controls/HotSpot.h"
#include "platform/controls/InputHold.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/PatternSet.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Pointers.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Screen.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Viewport.h"
