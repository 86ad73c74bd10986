#pragma once

#include "core/home_screen.h"

/// The small favours that these features ask of the home screen and its shop.
namespace economy {

/// For what only ever runs on the home screen.
core::HomeScreen& Home();

/// Records that a popup covers the home screen, if there is one.
void MarkPopupShown();
void OpenRubyShop();
/// Lets the orange harvest show its popup, if one is due.
void GiveOrangeHarvestItsTurn();

/// Whether a one-time tutorial has been shown, without marking it.
bool IsTutorialDone(int id);
/// Marks it, and says whether it was still due.
bool TakeTutorial(int id);

}  // namespace economy
