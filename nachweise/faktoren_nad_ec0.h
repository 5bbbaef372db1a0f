#pragma once
// The building factors of the current national annex's EN 1990 part, carried into the
// Eurocode factor tables (faktoren_tabellen.h) that the verification library and the
// joint calculation share.
//
// The eight γ tables take the rows "ständige Lasten" to "Vorspannung" (action kinds
// 1 to 5) of their design situation, upper values into the γ_sup and lower values into
// the γ_inf table; kind 6 takes the upper value of the accidental row (accidental tables)
// or of the earthquake row (seismic tables) in both, and 0.0 in the persistent and
// serviceability tables. ψ0, ψ1, ψ2 and the seismic ψ2 take the building categories;
// category 7 (snow and ice) the one above or up to NN + 1000 m by the library's snow
// setting. Eurocode_psi_X and the bridge factors are not touched. Afterwards the
// library recomputes its verifications and refreshes its extremisation table.
void NAD_EC0_to_Nachweis_Faktoren();
