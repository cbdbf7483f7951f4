/*
 * Declares the functions that register each topic's commands, and gathers them into one call for
 * the driver's constructor.
 */
#pragma once

#include "drive/Driver.h"

namespace Corvane::Tumbra2::Drive {

// One file for each topic.
void AddStageCommands(Driver& driver);
void AddDeviceCommands(Driver& driver);
void AddPictureCommands(Driver& driver);
void AddSoundCommands(Driver& driver);
void AddWidgetCommands(Driver& driver);
void AddLevelCommands(Driver& driver);
void AddMonkeyCommands(Driver& driver);

// Order matters if two topics share a name: the later command replaces the earlier.
inline void AddCommands(Driver& driver)
{
    AddStageCommands(driver);
    AddDeviceCommands(driver);
    AddPictureCommands(driver);
    AddSoundCommands(driver);
    AddWidgetCommands(driver);
    AddLevelCommands(driver);
    AddMonkeyCommands(driver);
}

}  // namespace Corvane::Tumbra2::Drive
