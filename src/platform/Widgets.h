// The widgets the windows share: backgrounds, the centred panel, picture
// buttons, links, the focus highlights and the Enter cycle, with the
// shared colours.
#pragma once

#include "platform/CentredPanel.h"
#include "platform/EnterCycle.h"
#include "platform/FocusHighlight.h"
#include "platform/GradientBackground.h"
#include "platform/LinkLabel.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
