#pragma once

#include "protocol/records/social_records.h"
#include "userdata/record.h"

namespace kelm {

/// A tappable picture on the home or produce screen. What its parameters mean depends on its type.
class BannerData : public Wrapper<BannerDataP> {
public:
    using Wrapper::Wrapper;
    u32 BannerId() const { return m_data.banner_id; }
    const string& BannerSpriteName() const { return m_data.banner_sprite_name; }
    BANNER_TYPE BannerType() const { return m_data.banner_type; }
    const string& BannerParam1() const { return m_data.banner_param1; }
    const string& BannerParam2() const { return m_data.banner_param2; }
};

/// An entry of the links screen.
class LinkData : public SharedWrapper<LinkDataP> {
public:
    using SharedWrapper::SharedWrapper;
    const string& LinkName() const { return Data().link_name; }
    const string& LinkUrl() const { return Data().link_url; }
};

namespace BannerDataExt {
/// One banner for each record, in order, made as the walk reaches it.
inline auto ToWithMst(const List<BannerDataP>& banners) {
    return ToWithMstOnDemand<BannerData>(banners);
}
} // namespace BannerDataExt

namespace LinkDataExt {
/// One entry for each link, in order, made as the walk reaches it.
inline auto ToWithMst(const List<LinkDataP>& links) {
    return ToWithMstOnDemand<LinkData>(links);
}
} // namespace LinkDataExt

} // namespace kelm
