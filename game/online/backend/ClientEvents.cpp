#include "game/online/backend/Client.h"

#include "game/online/backend/ClientSend.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LumoAPIOperation.h"

namespace game {

using client_detail::Send;

// [Feedback]

void Client::FeedbackMessage(const std::string& deviceModel, const std::string& message,
                             RequestSuccess<FeedbackMessageOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackMessageOperation, FeedbackMessageInput, FeedbackMessageOutput> request;
  request.API.input.device_model = deviceModel;
  request.API.input.message = message;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FeedbackAllRecord(RequestSuccess<FeedbackAllRecordOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackAllRecordOperation, FeedbackAllRecordInput, FeedbackAllRecordOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FeedbackRefreshRecord(RequestSuccess<FeedbackRefreshRecordOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackRefreshRecordOperation, FeedbackRefreshRecordInput, FeedbackRefreshRecordOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Events and leaderboards]

void Client::FetchGameEventInfo(RequestSuccess<EventFeedsAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<EventFeedsAPIOperation, EventFeedsAPInput, EventFeedsAPIOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchSpecificEventInfo(const std::string& event_id, RequestSuccess<EventCurrentEventInfo> onSuccess,
                                    RequestFail onFail, const OptionalText&) {
  LumoClientRequest<EventSpecificAPIOperation, EventSpecificAPInput, EventCurrentEventInfo> request;
  request.API.operation.route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::CheckInEventWinner(const std::string& event_id, RequestSuccess<EventWinnerAPIOutput> onSuccess,
                                RequestFail onFail) {
  LumoClientRequest<EventWinnerAPIOperation, EventWinnerAPInput, EventWinnerAPIOutput> request;
  request.API.operation.route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchLeaderBoardInfo(const std::string& event_id, RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                  RequestFail onFail, const OptionalText& sub_event_id) {
  LumoClientRequest<LeaderBoardAPIOperation, LeaderBoardAPInput, LeaderBoardAPIOutput> request;
  auto& route = request.API.operation.route;
  route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  if (sub_event_id) {
    route += "&sub_event_id=" + LumoAPIOperation::Escape(*sub_event_id);
  }
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::UpdateUserScoreInGameEvent(const std::string& event_id, const std::string& score_number_part,
                                        const std::string& score_unit_part,
                                        RequestSuccess<EventUpdateScoreAPIOutput> onSuccess, RequestFail onFail,
                                        const OptionalText& sub_event_id) {
  LumoClientRequest<EventUpdateScoreAPIOperation, EventUpdateScoreAPInput, EventUpdateScoreAPIOutput> request;
  request.API.input.event_id = event_id;
  request.API.input.score_number_part = score_number_part;
  request.API.input.score_unit_part = score_unit_part;
  request.API.input.sub_event_id = sub_event_id;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchFacebookFriendsLeaderBoardInfo(const std::string& event_id, const std::string& authToken,
                                                 RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                 RequestFail onFail, const OptionalText&) {
  LumoClientRequest<FacebookLeaderBoardAPIOperation, FacebookLeaderBoardAPInput, FacebookLeaderBoardAPIOutput> request;
  request.API.input.auth_token = authToken;
  request.API.input.event_id = event_id;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::ClaimEventReward(const std::string& eventId, RequestSuccess<RewardUpdateOutput> onSuccess,
                              RequestFail onFail) {
  LumoClientRequest<RewardUpdateOperation, RewardUpdateInput, RewardUpdateOutput> request;
  request.API.input.event_id = eventId;
  Send(request, std::move(onSuccess), std::move(onFail));
}

}  // namespace game
