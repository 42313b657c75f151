// The needle dials: a face and one needle (the turbine RPM gauge has a second, drawn last), each
// turned about its pivot through its scale by the value its rule returns. A dial's gauge file
// gives its module variables, its needle rules and one row naming its geometry; the chain, the
// scales in record form and the service plan are built here from that row. None has a click area.
#pragma once

#include <utility>

#include "frame/gauge.h"

namespace instruments {

// The token of a needle whose rule reads module variables only.
inline constexpr frame::u32 NoOwnVariable = 0;

// One needle: its picture, its pivot on the gauge and inside the picture and its scale (the
// dial's geometry), the variable it reads and its rule (the gauge file's own).
template <frame::u32 N>
struct DialNeedle {
    frame::u32 bitmap_id;
    frame::Point pivot;
    frame::Point pivot_inside;
    const frame::ScalePoint (&scale)[N];
    frame::u32 token;  // the needle's own variable, or NoOwnVariable
    frame::NeedleCallback callback;
};
template <frame::u32 N>
DialNeedle(frame::u32, frame::Point, frame::Point, const frame::ScalePoint (&)[N], frame::u32, frame::NeedleCallback)
    -> DialNeedle<N>;

// What a dial's service routine does beyond the frame's: the module variables it refreshes and
// the start values its one-time block sets.
struct DialService {
    frame::Span<frame::ModuleVariable> module_variables = {};  // in refresh order
    void (*start)() = nullptr;
};

// A dial's scales in record form, one per needle, in needle order.
template <frame::u32... N>
struct DialScales;
template <>
struct DialScales<> {};
template <frame::u32 N, frame::u32... Rest>
struct DialScales<N, Rest...> {
    frame::NonlinearityTable<N> first;
    DialScales<Rest...> rest;

    constexpr DialScales(const DialNeedle<N>& needle, const DialNeedle<Rest>&... others)
        : first(frame::nonlinearity_table(needle.scale)), rest(others...) {}

    template <std::size_t I>
    constexpr auto& points() {
        if constexpr (I == 0)
            return first.points;
        else
            return rest.template points<I - 1>();
    }
};

template <frame::u32>
using NeedleOf = frame::Needle;

// The whole dial as the module carries it: its needles' scales, its chain (the face, then the
// needles) and its plan. A dial without module variables has nothing to refresh, so its service
// routine leaves the refresh message alone.
template <frame::u32... N>
struct NeedleDial {
    DialScales<N...> scales;
    frame::Chain<frame::StaticImage, NeedleOf<N>...> chain;
    frame::ServicePlan plan;

    constexpr NeedleDial(frame::u32 face_bitmap, const DialNeedle<N>&... needles)
        : NeedleDial(face_bitmap, DialService{}, needles...) {}

    constexpr NeedleDial(frame::u32 face_bitmap, const DialService& service, const DialNeedle<N>&... needles)
        : NeedleDial(std::index_sequence_for<NeedleOf<N>...>{}, face_bitmap, service, needles...) {}

    // Built in place only: the chain leads into the scales beside it.
    NeedleDial(const NeedleDial&) = delete;
    NeedleDial& operator=(const NeedleDial&) = delete;

private:
    template <std::size_t... I>
    constexpr NeedleDial(std::index_sequence<I...>, frame::u32 face_bitmap, const DialService& service,
                         const DialNeedle<N>&... needles)
        : scales(needles...),
          chain(frame::StaticImage{.bitmap_id = face_bitmap},
                frame::Needle{.bitmap_id = needles.bitmap_id,
                              .pivot = needles.pivot,
                              .pivot_inside = needles.pivot_inside,
                              .token = needles.token,
                              .table = scales.template points<I>(),
                              .callback = needles.callback}...),
          plan{.messages = service.module_variables.count > 0 ? frame::MessagesStandard
                                                               : frame::MessagesWithoutRefresh,
               .module_variables = service.module_variables,
               .start = service.start} {}
};
template <frame::u32... N>
NeedleDial(frame::u32, const DialNeedle<N>&...) -> NeedleDial<N...>;
template <frame::u32... N>
NeedleDial(frame::u32, const DialService&, const DialNeedle<N>&...) -> NeedleDial<N...>;

}  // namespace instruments
