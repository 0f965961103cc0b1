/*
 * Puts the online code's static state back to its starting values: the analytics manager, the
 * request counters, the singleton handles and the subscribers of the static events. Statics
 * outlive scenes, so a fresh start within the same process would otherwise meet what the last one
 * left behind.
 */
#include "foundation/SharedState.h"

#include "online/WebClient.h"
#include "online/analytics/TimeEvents.h"
#include "online/booking/TicketsApi.h"
#include "online/booking/TicketsManager.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/leaderboard/SecondaryFBUI.h"
#include "online/platform/GooglePlayServicesManager.h"
#include "online/platform/LocalNotificationManager.h"
#include "online/tournament/TournamentManager.h"
#include "online/tournament/TournamentServices.h"

namespace game {
namespace {

// Each kind of request has one event for success and one for failure. An event added to
// TournamentServices belongs in this list too, or its subscribers survive the reset.
void ResetTournaments() {
  TournamentManager::instance = {};
  for (Event<std::string>* event :
       {&TournamentServices::getTournamentsComplete, &TournamentServices::getTournamentsFailed,
        &TournamentServices::registerUserComplete, &TournamentServices::registerUserFailed,
        &TournamentServices::updateUserComplete, &TournamentServices::updateUserFailed,
        &TournamentServices::getScoresComplete, &TournamentServices::getScoresFailed,
        &TournamentServices::getScoresDummyComplete, &TournamentServices::getScoresDummyFailed,
        &TournamentServices::pushScoresComplete, &TournamentServices::pushScoresFailed}) {
    event->Clear();
  }
}

// Empties the manager's handle and the events only; the handle of TicketsApi itself is emptied in
// ResetOnline.
void ResetBooking() {
  TicketsManager::instance = {};
  for (Event<std::string>* event :
       {&TicketsApi::onHandShakeComplete, &TicketsApi::onHandShakeFailed,
        &TicketsApi::getCityComplete, &TicketsApi::getCityFailed, &TicketsApi::getMoviesComplete,
        &TicketsApi::getMoviesFailed, &TicketsApi::getSeatsComplete, &TicketsApi::getSeatsFailed,
        &TicketsApi::getHoldSeatsComplete, &TicketsApi::getHoldSeatsFailed,
        &TicketsApi::getEnterHoldSeatsComplete, &TicketsApi::getEnterHoldSeatsFailed,
        &TicketsApi::postPlaceInitialOrderComplete, &TicketsApi::postPlaceInitialOrderFailed}) {
    event->Clear();
  }
}

}  // namespace

void sharedState::ResetOnline() {
  // The next GetInstance makes a new manager, which reports the launch again.
  ForgetAnalytics();
  // Send increments before use, so the next request is number 1; 0 stays reserved for none.
  WebClient::latest_ = 0;
  WebClient::answering_ = 0;
  TimeEvents::instance = {};
  GetLeaderboardWebService::instance = {};
  SecondaryFBUI::instance = {};
  GooglePlayServicesManager::instance = {};
  LocalNotificationManager::isCancelled = false;
  TournamentServices::instance = {};
  TicketsApi::instance = {};
  ResetTournaments();
  ResetBooking();
}

}  // namespace game
