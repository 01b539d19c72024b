/*
 * Turns a prop type into its name for text output.
 */
#include "client/modules/ItemTypes.h"

namespace GameClient {

std::string EnumName(PropItemType type) {
    switch (type) {
        case PropItemType::Prop_Revoke:
            return "Prop_Revoke";
        case PropItemType::Prop_Trans:
            return "Prop_Trans";
        case PropItemType::Prop_Magic:
            return "Prop_Magic";
        case PropItemType::Prop_Bottle:
            return "Prop_Bottle";
    }
    // Reached only by a cast value, as each listed type returns above: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace GameClient
