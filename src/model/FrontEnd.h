#pragma once

// What a front end provides so that the model works without knowing it. The
// model runs without any of them (the command-line program fills only some);
// each is empty, or does nothing, until a front end fills it.
//
// - CCanvas::SetChangeHandler: a drawing surface changed; repaint its control.
// - g_StatusBar.SetChangeHandler: a status-bar panel got a new text.
// - SetBeepHandler: the system beep of a rejected parameter box.
// - SetAssertHook: show a failed assertion before the process ends.
// - CFileDialog::SetRunner: run an open, save or folder dialog; the main window owns one
//   of each.
// - g_EvolTab.Page().SetChangeHandler: the Evolution page's labels, buttons or
//   TimerEvolve changed; mirror them (a front end also calls g_EvolTab.TimerTick).
// - g_EvolTab.AddObserver: follow every experiment the page sets up, e.g. to show
//   the documentation files it could not write.
// - g_EvolTab.SetExperimentHandler: given each experiment the page sets up, e.g.
//   to record its runs.
// - CAnt::SetViewPictures: the pictures of the eight views, lent while the window lives.
// - g_Trail.AttachCanvas: the surface the trail draws on; cleared when the window goes.
#include "core/Ant.h"
#include "model/EvolTab.h"
#include "platform/Assert.h"
#include "platform/Beep.h"
#include "platform/Canvas.h"
#include "platform/FileDialog.h"
#include "platform/StatusBar.h"
