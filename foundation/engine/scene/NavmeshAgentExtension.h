#pragma once
// Whether something that follows a path has arrived: its remaining distance is within its
// stopping distance plus half a unit of slack, so an agent that brakes a little short still
// counts. Anything with those two distances can ask.
#include <concepts>

namespace NavmeshAgentExtension {

template <typename Agent>
concept PathFollower = requires(const Agent& agent) {
    { agent.remainingDistance } -> std::convertible_to<float>;
    { agent.stoppingDistance } -> std::convertible_to<float>;
};

inline constexpr float ARRIVAL_SLACK = 0.5f;

template <PathFollower Agent>
constexpr bool IsArrive(const Agent& agent) {
    return agent.remainingDistance <= agent.stoppingDistance + ARRIVAL_SLACK;
}

}  // namespace NavmeshAgentExtension
