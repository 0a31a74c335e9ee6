/*
 * Hands routine calls to RoutineScheduler: starting one and stopping all pass this component as
 * owner, stopping one needs only its handle.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }

}  // namespace engine
