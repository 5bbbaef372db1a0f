#pragma once
// The bridge factor sets (the combination factors ψ and partial factors γ of a load case
// of a bridge-specific folder, chosen by the verification type) belong to the joint
// calculation, which lies above this library. It registers its routine here; the
// bridge rules of the extremisation builders ask through this hook.
using NCHW_ANWENDUNG_FAKTOREN_FCT = void (*)(int application, int code, const int* options, double* psi_dom,
                                             double* psi_sub, double* gamma_sup, double* gamma_inf);

// Installs the routine (null: none) and returns the one it replaces.
NCHW_ANWENDUNG_FAKTOREN_FCT Set_Nchw_Anwendung_Faktoren_Fct(NCHW_ANWENDUNG_FAKTOREN_FCT fct);

// The four factors of a load case in a folder of the code under the set of the type id
// and the verification's option values; all four 0 while no routine is registered, and
// 0 where the routine writes nothing.
void Nchw_Faktoren_nach_Anwendung(int application, int code, const int* options, double* psi_dom, double* psi_sub,
                                  double* gamma_sup, double* gamma_inf);
