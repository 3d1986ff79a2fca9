#include "cli/commands.h"

namespace orvane::cli {

int RunCardCommand(CliContext& context, const QStringList& args);
int RunInfoCommand(CliContext& context, const QStringList& args);
int RunImportCommand(CliContext& context, const QStringList& args);
int RunRmCommand(CliContext& context, const QStringList& args);
int RunClearCliCommand(CliContext& context, const QStringList& args);
int RunAsfCommand(CliContext& context, const QStringList& args);
int RunLsCommand(CliContext& context, const QStringList& args);
int RunEjectCliCommand(CliContext& context, const QStringList& args);
int RunCheckCommand(CliContext& context, const QStringList& args);

const QList<Command>& Commands() {
    static const QList<Command> commands = {
        {"card", "card                prints the phone card folder that commands work on",
         RunCardCommand},
        {"info", "info [--json]       prints the library's counts and its last key",
         RunInfoCommand},
        {"ls", "ls [--json] [VPATH] lists one level of the library as the window shows it",
         RunLsCommand},
        {"import",
         "import PATH...      imports .wma files and folders, copying the songs to the card",
         RunImportCommand},
        {"rm",
         "rm song|album|artist|genre ID | rm playlist ID [--with-tracks]\n"
         "                      removes the item with its songs and their files",
         RunRmCommand},
        {"clear", "clear --yes         erases the whole library and the card's song files",
         RunClearCliCommand},
        {"asf", "asf [--json] FILE... prints the ASF header properties of each file",
         RunAsfCommand},
        {"check",
         "check [--json] [--repair]\n"
         "                      lists what is wrong with the card; --repair mends it",
         RunCheckCommand},
        {"eject", "eject               unmounts the phone card and powers it off for removal",
         RunEjectCliCommand},
    };
    return commands;
}

}  // namespace orvane::cli
