#pragma once
// The managers' programs (j7-einw, j7-nachweise): after a failed save of the host file
// they offer another name in the system's file dialog.
void Install_Host_Save_Name_Dialog();
