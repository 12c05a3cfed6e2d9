/*
 * Collects record types from the component registry, the two message catalogues and the master
 * tables' columns, and passes each to `DescribeAll`.
 */
#include "userdata/every_record.h"

#include "base/describe_all.h"
#include "master/master_manager.h"
#include "net/message_catalogue.h"
#include "platform/scene/component_types.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"

namespace kelm {

void DescribeEveryRecord() {
    // A component may have no record, hence the null check.
    for (const ComponentType* type : AllComponentTypes())
        if (type->record) DescribeAll(*type->record);
    // Pointers, so that the catalogues are not copied.
    for (MessageCatalogue* catalogue : {&Protocol::Catalogue(), &WebSocketProtocol::Catalogue()})
        for (const auto& [id, type] : catalogue->All()) DescribeAll(*type.Record);
    for (const MasterTableInfo& table : MasterManager::Tables())
        for (const MasterColumn& column : table.columns()) DescribeAll(*column.type);
}

} // namespace kelm
