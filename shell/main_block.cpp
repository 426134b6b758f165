#include "shell/main_block.h"

#include "config/network/master_access_form.h"
#include "config/network/modules_def_form.h"
#include "config/network/network_access_form.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/tls_known_cert_form.h"
#include "platform/controls/application.h"
#include "platform/system/files.h"
#include "platform/system/folder_lock.h"
#include "profinet/catalog/catalog_form.h"
#include "shell/about_form.h"
#include "shell/boot_form.h"
#include "shell/configuration_lock.h"
#include "shell/main_window.h"
#include "shell/new_project_form.h"
#include "shell/open_conf_form.h"
#include "shell/par_gen_form.h"
#include "shell/soft_options_form.h"
#include "tables/bacnet_eng_unit_form.h"
#include "tables/bacnet_slave_set_access_form.h"
#include "tables/mqtt_set_topic_form.h"
#include "tables/receive_can_form.h"
#include "tables/snmp_trap_form.h"
#include "tables/topic_template_form.h"
#include "tables/transmit_can_form.h"

#include <memory>
#include <vector>

namespace {

// The program folder and the configurations folder, held for the run.
std::vector<std::unique_ptr<TFolder_Lock>>& heldFolders() {
    static std::vector<std::unique_ptr<TFolder_Lock>> locks;
    return locks;
}

// Takes one folder for the run, or says why the configurator cannot have it; what names the
// folder in the message.
bool takeFolder(std::unique_ptr<TFolder_Lock> lock, const QString& what) {
    const TFolder_Lock::TState state = lock->Take();
    if (state == TFolder_Lock::lsTaken) {
        heldFolders().push_back(std::move(lock));
        return true;
    }
    const QString why = state == TFolder_Lock::lsInUse
                            ? QStringLiteral("Close that copy before starting the configurator again.")
                            : QStringLiteral("Unlocked, another copy of the configurator could work on the same "
                                             "configurations unseen, so the configurator does not start.");
    Show_Lock_Refusal(Folder_Lock_Refusal(*lock, state, what) + QStringLiteral("\n\n") + why);
    return false;
}

}  // namespace

bool Take_Program_Folder() {
    const QString folder = ExcludeTrailingPathDelimiter(ProgramFolder());
    if (!takeFolder(std::make_unique<TFolder_Lock>(folder, QStringLiteral("Loomwright.lock")),
                    QStringLiteral("program folder")))
        return false;
    // The configurations are locked where they really are, so that two program folders that
    // share them through a link do not both write them. Where none can be made there are none
    // to write.
    const QString projects = folder + PathDelim + QStringLiteral("PROJECTS");
    if (!DirectoryExists(projects)) ForceDirectories(projects);
    if (DirectoryExists(projects) &&
        !takeFolder(std::make_unique<TFolder_Lock>(projects), QStringLiteral("configurations folder"))) {
        Release_Program_Folder();
        return false;
    }
    return true;
}

void Release_Program_Folder() {
    Release_Configuration_Folder();
    heldFolders().clear();
}

void Create_Program_Windows() {
    Application->CreateForm(FLoomwrighteFirmWare);
    Application->CreateForm(FNew_Project);
    Application->CreateForm(FOpenConf);
    Application->CreateForm(FAbout);
    Application->CreateForm(FSoftOptions);
    Application->CreateForm(FBoot);
    Application->CreateForm(FParGen);
    Application->CreateForm(FPROFINET_Master_Access);
    Application->CreateForm(FPROFINETCatalog);
    Application->CreateForm(FPROFINET_Network_Access);
    Application->CreateForm(FPROFINET_Modules_Def);
    Application->CreateForm(FSNMP_Trap_Access);
    Application->CreateForm(FMQTT_Set_Topic);
    Application->CreateForm(FTopicTemplate);
    Application->CreateForm(FBACnet_Eng_Unit);
    Application->CreateForm(FBACnetSlaveSetAccess);
    Application->CreateForm(FReceiveCAN);
    Application->CreateForm(FTransmitCAN);
    Application->CreateForm(FIEC61850_Variables);
    Application->CreateForm(FTLS_Server_Known_Cert);

    // The dialogs report back to the main window through their events.
    FSoftOptions->OnLanguageChange = [](TObject*) { FLoomwrighteFirmWare->Change_Language(); };
    FSoftOptions->Version_Client = FLoomwrighteFirmWare->HTTP1;
    FBoot->OnStartProgram = [](const QString& Program, const QString& Parameter, uint8_t Kind) {
        FLoomwrighteFirmWare->Start_Program(Program, Parameter, Kind);
    };
}
