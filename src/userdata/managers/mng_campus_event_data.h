#pragma once

#include "base/action.h"
#include "userdata/quests/campus_area_data.h"

namespace kelm::MngCampusEventData {

/// Empty until the first `SendCampusEventCheck`.
const PtrList<CampusAreaData>& List();
/// The open areas where idols wait to be watched: the footer's badge.
int NoticeCount();
void UpdateNoticeCount();
/// The held area of the record takes it; an unknown area is ignored.
void OnRecvUpdateCampusArea(const SharedValue<CampusAreaDataP>& data);

void SendCampusEventCheck(Action<> onCompleted);
void SendCampusEventEnd(const Ptr<CampusAreaData>& area, Action<> onCompleted);
void SendCampusEventEndIfNotViewed(const Ptr<CampusAreaData>& area, Action<> onCompleted);
/// Makes up a state for every area, for playing offline.
void CreateDummyData();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCampusEventData
