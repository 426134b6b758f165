#pragma once

// Display checks that walk the same steps on grids hiding a column and a row at several places,
// the first hiding nothing, and compare what each grid told. A probe has its place (with a
// Name), its grid and its log.

#include "grid/stringgrid/input/mirrored_walk.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>
#include <memory>
#include <vector>

// One probe per place, built by Build (probe, form, top, mirrored) one below the other, Step
// pixels apart; a grid not shown the way the walk asks is a fault.
template <class TProbe, class TPlaces, class TBuild>
std::vector<std::unique_ptr<TProbe>> PlaceProbes(DisplayCheck& Check, const TPlaces& Places, int Step, bool Mirrored,
                                                 TBuild Build) {
    std::vector<std::unique_ptr<TProbe>> probes;
    int top = 5;
    for (const auto& place : Places) {
        probes.push_back(std::make_unique<TProbe>());
        probes.back()->place = place;
        Build(*probes.back(), *Check.form, top, Mirrored);
        Check.expect(QStringLiteral("%1: the grid is not shown the way the walk asks").arg(place.Name),
                     probes.back()->grid->UseRightToLeftAlignment() == Mirrored);
        top += Step;
    }
    return probes;
}

// The opening of those checks: the walk asked for, the window titled Caption at Bounds and a probe
// per place, Step pixels apart; and the X server's pointer over or pressing a point of a probe's
// grid.
template <class TProbe>
class HiddenPlaceCheck : public DisplayCheck {
public:
    template <class TPlaces, class TBuild>
    HiddenPlaceCheck(int& argc, char** argv, TRect Bounds, const char* Caption, const TPlaces& Places, int Step, TBuild Build)
        : HiddenPlaceCheck(MirroredWalk(argc, argv), argc, argv, Bounds) {
        form->SetCaption(Caption);
        probes = PlaceProbes<TProbe>(*this, Places, Step, mirrored, Build);
    }
    void moveOver(const TProbe& Probe, TPoint Client) { pointer.moveTo(NativeScreenPoint(*Probe.grid, Client)); }
    void clickOn(const TProbe& Probe, TPoint Client) {
        moveOver(Probe, Client);
        pointer.press();
        pointer.release();
    }

    const bool mirrored;
    std::vector<std::unique_ptr<TProbe>> probes;

private:
    // The walk is known before the window opens: the system's reading direction goes first.
    HiddenPlaceCheck(bool Mirrored, int& argc, char** argv, TRect Bounds) : DisplayCheck(argc, argv, Bounds), mirrored(Mirrored) {}
};

// The last step: every grid must have told what the one hiding nothing told. The logs are
// printed also when the walk ends early.
template <class TProbe>
void CompareProbeLogs(DisplayCheck& Check, const std::vector<std::unique_ptr<TProbe>>& Probes) {
    Check.report = [&Probes] {
        for (const auto& each : Probes) std::printf("%s:\n  %s\n", each->place.Name, qPrintable(each->log.join("\n  ")));
    };
    Check.then("the grids compared", [&Check, &Probes] {
        const TProbe& plain = *Probes.front();
        std::printf("%s:\n  %s\n", plain.place.Name, qPrintable(plain.log.join("\n  ")));
        for (size_t i = 1; i < Probes.size(); ++i) {
            const TProbe& hidden = *Probes[i];
            if (hidden.log == plain.log) continue;
            Check.fault(QStringLiteral("%1 told otherwise:\n  %2").arg(hidden.place.Name, hidden.log.join("\n  ")));
        }
    });
}
