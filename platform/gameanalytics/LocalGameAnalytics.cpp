/*
 * Writes each call as the text made by GameAnalyticsCalls to one LogFile, in the order of the
 * calls. Nothing else is kept, and there is no lock here, as IGameAnalytics expects its calls on
 * the main thread. Only NewProgressionEvent looks at its arguments before writing.
 */
#include "platform/gameanalytics/LocalGameAnalytics.h"

#include "engine/log/Debug.h"
#include "platform/gameanalytics/GameAnalyticsCalls.h"

namespace Platform {

LocalGameAnalytics::LocalGameAnalytics() : _log("gameanalytics.log") {}

void LocalGameAnalytics::SetBuild(const std::string& build) { _log.Write(GameAnalyticsCalls::SetBuild(build)); }

// The keys go no further than the formatter, whose text tells only whether both are set.
void LocalGameAnalytics::Initialize(const GameAnalyticsKeys& keys) { _log.Write(GameAnalyticsCalls::Initialize(keys)); }

void LocalGameAnalytics::StartSession() { _log.Write(GameAnalyticsCalls::StartSession()); }

void LocalGameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<float> value,
                                        const std::optional<DesignFields>& fields) {
  // An event with neither value nor fields is written with its quoted id alone.
  _log.Write(GameAnalyticsCalls::NewDesignEvent(eventId, value, fields));
}

void LocalGameAnalytics::NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                          const std::string& itemType, const std::string& itemId) {
  _log.Write(GameAnalyticsCalls::NewResourceEvent(flow, currency, amount, itemType, itemId));
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                             std::optional<int> score) {
  // The service knows one to three parts; anything else would be rejected there, so say so here.
  if (parts.empty() || parts.size() > 3)
    Engine::Debug::LogWarning("NewProgressionEvent needs one to three parts, got " + std::to_string(parts.size()));
  // Runs after the warning too: a call with four parts logs the warning and is still written with
  // all four, so the file shows what the game really sent.
  _log.Write(GameAnalyticsCalls::NewProgressionEvent(status, parts, score));
}

void LocalGameAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
  // The severity is written by name, and Undefined is accepted like the others.
  _log.Write(GameAnalyticsCalls::NewErrorEvent(severity, message));
}

void LocalGameAnalytics::SetCustomDimension01(const std::string& value) {
  _log.Write(GameAnalyticsCalls::SetCustomDimension01(value));
}

}  // namespace Platform
